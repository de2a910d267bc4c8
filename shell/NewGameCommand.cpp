/*
 * Ends any tile move before the settings sheet opens, so no drag is left pending under it.
 */
#include "shell/NewGameCommand.h"

#include "dialogs/SettingsDlg.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void NewGameCommand::Execute() {
    hooks_.EndTileMove();
    sheet_.Open();
}

}  // namespace Tessarix
