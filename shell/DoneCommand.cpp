#include "shell/DoneCommand.h"

#include "dialogs/GameControl.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void DoneCommand::Execute() {
    hooks_.EndTileMove();
    if (hooks_.handOverMove) hooks_.handOverMove();
    game_.MoveReady();
}

}  // namespace Tessarix
