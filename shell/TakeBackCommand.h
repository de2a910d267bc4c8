#pragma once
// Take back (40013, Game menu, Ctrl+Z): on a human's turn the game goes back to the start of
// that player's last turn (against the computer its reply goes too), tiles laid this turn back
// on the rack. At any other time a short box says why nothing was taken back: the menu has no
// greyed items, and a key that silently does nothing looks broken.

#include "screen/CommandHandler.h"

namespace Tessarix {

class GameControl;
class MainWindow;
struct TileHooks;

class TakeBackCommand : public CommandHandler {
public:
    TakeBackCommand(const TileHooks& hooks, GameControl& game, MainWindow& mainWindow)
        : hooks_(hooks), game_(game), mainWindow_(mainWindow) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
    MainWindow& mainWindow_;
};

}  // namespace Tessarix
