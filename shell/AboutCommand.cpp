/*
 * Ends the tile drag first, then opens the about window.
 */
#include "shell/AboutCommand.h"

#include "dialogs/AboutWindow.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void AboutCommand::Execute() {
    hooks_.EndTileMove();
    about_.Open();
}

}  // namespace Tessarix
