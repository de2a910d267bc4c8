#pragma once
// The Done button's click: ends a tile drag and the selection, keeps the game screen still, then
// tells the game that the human's move is ready (the human turn on the game thread waits for it).
// With no tile laid and none put for exchange it asks first whether to pass: a slip of the
// finger would otherwise give the turn away.

#include "screen/CommandHandler.h"

namespace Tessarix {

class GameControl;
class MainWindow;
struct TileHooks;

class DoneCommand : public CommandHandler {
public:
    DoneCommand(const TileHooks& hooks, GameControl& game, MainWindow& mainWindow)
        : hooks_(hooks), game_(game), mainWindow_(mainWindow) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
    MainWindow& mainWindow_;
};

}  // namespace Tessarix
