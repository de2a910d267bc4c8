#include "shell/ShuffleCommand.h"

#include "dialogs/GameControl.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void ShuffleCommand::Execute() {
    hooks_.EndTileMove();
    // Between turns the rack is the game's to deal.
    if (!game_.IsAwaitingMove()) return;
    if (hooks_.shuffleRack) hooks_.shuffleRack();
}

}  // namespace Tessarix
