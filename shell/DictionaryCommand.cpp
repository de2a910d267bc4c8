/*
 * Ends the tile drag first, then opens the dictionary editor.
 */
#include "shell/DictionaryCommand.h"

#include "dialogs/DictionaryEditor.h"
#include "screen/TileHooks.h"

namespace Tessarix {

void DictionaryCommand::Execute() {
    hooks_.EndTileMove();
    editor_.Open();
}

}  // namespace Tessarix
