#pragma once
// New game (32809): ends a tile drag and the selection, then opens the settings sheet; its
// "Play" starts the new game.

#include "screen/CommandHandler.h"

namespace Tessarix {

class SettingsDlg;
struct TileHooks;

class NewGameCommand : public CommandHandler {
public:
    NewGameCommand(const TileHooks& hooks, SettingsDlg& sheet) : hooks_(hooks), sheet_(sheet) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    SettingsDlg& sheet_;
};

}  // namespace Tessarix
