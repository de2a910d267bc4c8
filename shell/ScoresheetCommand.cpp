/*
 * Ends any tile move first, so the scoresheet opens with no drag pending.
 */
#include "shell/ScoresheetCommand.h"

#include "screen/ScoresheetWindow.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void ScoresheetCommand::Execute() {
    hooks_.EndTileMove();
    sheet_.OpenSheet();
}

}  // namespace Tessarix
