#pragma once
// Shuffle rack (40011, Game menu, Ctrl+R): on the player's turn the rack's tiles take a new
// order, which can show a word the old order hid. A tile being dragged goes back first.

#include "screen/CommandHandler.h"

namespace Tessarix {

class GameControl;
struct TileHooks;

class ShuffleCommand : public CommandHandler {
public:
    ShuffleCommand(const TileHooks& hooks, GameControl& game) : hooks_(hooks), game_(game) {}
    void Execute() override;

private:
    const TileHooks& hooks_;
    GameControl& game_;
};

}  // namespace Tessarix
