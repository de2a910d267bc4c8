#pragma once
// Games... (40020, Game menu): ends a tile drag and the selection, then opens the kept games
// over the main window.

#include "screen/CommandHandler.h"

namespace Tessarix {

class GamesWindow;
struct TileHooks;

class GamesCommand : public CommandHandler {
public:
    GamesCommand(const TileHooks& hooks, GamesWindow& games) : hooks_(hooks), games_(games) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GamesWindow& games_;
};

}  // namespace Tessarix
