#pragma once
// The Done button's click: ends a tile drag and the selection, keeps the game screen still, then
// tells the game that the human's move is ready (the human turn on the game thread waits for it).

#include "screen/CommandHandler.h"

namespace Tessarix {

class GameControl;
struct TileHooks;

class DoneCommand : public CommandHandler {
public:
    DoneCommand(const TileHooks& hooks, GameControl& game) : hooks_(hooks), game_(game) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
};

}  // namespace Tessarix
