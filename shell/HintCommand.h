#pragma once
// Hint (40012, Game menu, Ctrl+H): while the game waits for a human's move, opens the hint list
// for that player's rack; a move chosen there is laid as the turn's tiles. At any other time (no
// game, the game over, the computer's turn) a short message says when a hint is given.

#include "screen/CommandHandler.h"

namespace Tessarix {

class GameControl;
class GameScreen;
class HintWindow;
class MainWindow;
struct TileHooks;

class HintCommand : public CommandHandler {
public:
    HintCommand(const TileHooks& hooks, GameControl& game, MainWindow& mainWindow,
                GameScreen& screen, HintWindow& window)
        : hooks_(hooks), game_(game), mainWindow_(mainWindow), screen_(screen), window_(window) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
    MainWindow& mainWindow_;
    GameScreen& screen_;
    HintWindow& window_;
};

}  // namespace Tessarix
