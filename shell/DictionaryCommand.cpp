#include "shell/DictionaryCommand.h"

#include "dialogs/DictionaryEditor.h"
#include "dialogs/GameControl.h"
#include "gui/MessageBoxService.h"
#include "screen/TileHooks.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

void DictionaryCommand::Execute() {
    hooks_.EndTileMove();
    if (!game_.IsRunning()) {
        editor_.Open();
        return;
    }
    const int answer =
        mainWindow_.ShowMessage(InterfaceText(Text::GameWillBeFinished),
                                InterfaceText(Text::Warning), BoxOkCancel | BoxIconWarning);
    if (answer != AnswerOk) return;
    editor_.Open();
    game_.StopGame();
}

}  // namespace Tessarix
