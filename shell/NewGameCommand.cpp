#include "shell/NewGameCommand.h"

#include "dialogs/SettingsDlg.h"
#include "shell/TileHooks.h"

namespace Tessarix {

void NewGameCommand::Execute() {
    hooks_.EndTileMove();
    sheet_.Open();
}

}  // namespace Tessarix
