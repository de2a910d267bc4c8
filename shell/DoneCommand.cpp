/*
 * Hands the human's turn to the game in a fixed order: the drag ends, an empty turn is confirmed,
 * the screen's hand-over hook runs, and the game is told last.
 */
#include "shell/DoneCommand.h"

#include "dialogs/GameControl.h"
#include "gui/MessageBoxService.h"
#include "screen/TileHooks.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

void DoneCommand::Execute() {
    hooks_.EndTileMove();
    // Asked only while the game awaits a move. Without a turnIsEmpty hook no question is put and
    // the move goes ahead.
    if (game_.IsAwaitingMove() && hooks_.turnIsEmpty && hooks_.turnIsEmpty()) {
        const int answer = mainWindow_.ShowMessage(InterfaceText(Text::PassQuestion),
                                                   InterfaceText(Text::PassCaption),
                                                   BoxOkCancel | BoxIconQuestion);
        // Any answer but OK leaves the turn with the player.
        if (answer != AnswerOk) return;
    }
    // Comes before MoveReady, which lets the waiting game thread go on.
    if (hooks_.handOverMove) hooks_.handOverMove();
    game_.MoveReady();
}

}  // namespace Tessarix
