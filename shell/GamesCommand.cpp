/*
 * Puts down any dragged tile before handing over to the kept-games window.
 */
#include "shell/GamesCommand.h"

#include "screen/GamesWindow.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void GamesCommand::Execute() {
    hooks_.EndTileMove();
    games_.OpenGames();
}

}  // namespace Tessarix
