#pragma once
// Scoresheet (40010, Game menu): ends a tile drag and the selection, then opens the scoresheet
// over the main window, with the title strip's OK button that closes it.

#include "screen/CommandHandler.h"

namespace Tessarix {

class ScoresheetWindow;
struct TileHooks;

class ScoresheetCommand : public CommandHandler {
public:
    ScoresheetCommand(const TileHooks& hooks, ScoresheetWindow& sheet)
        : hooks_(hooks), sheet_(sheet) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    ScoresheetWindow& sheet_;
};

}  // namespace Tessarix
