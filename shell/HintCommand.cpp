#include "shell/HintCommand.h"

#include <QWidget>

#include "dialogs/GameControl.h"
#include "game/HintList.h"
#include "gui/MessageBoxService.h"
#include "screen/GameScreen.h"
#include "screen/HintWindow.h"
#include "screen/TileHooks.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

void HintCommand::Execute() {
    hooks_.EndTileMove();
    // Once Done has handed the move over, the rack takes no input, even before the game thread
    // has taken the move.
    const bool playersTurn = game_.IsAwaitingMove() && screen_.Rack().GetHandle() != nullptr &&
                             screen_.Rack().GetHandle()->isEnabled();
    const std::shared_ptr<const HintPosition> position = playersTurn ? game_.HintStart() : nullptr;
    if (!position) {
        mainWindow_.ShowMessage(InterfaceText(Text::HintNotNow), InterfaceText(Text::HintTitle),
                                BoxOk | BoxIconInformation);
        return;
    }
    const int seat = position->seat;
    const std::size_t turn = position->turn;
    const LetterSet* letters = position->letters;
    window_.OpenHints(
        *position, [this, seat, turn] { return game_.NoteHint(seat, turn); },
        [this, letters, seat, turn](const HintRow& hint) {
            // Only on the turn the list was made for: a take-back meanwhile (Ctrl+Z works over
            // the list) makes the rows another position's.
            if (game_.HintTurnWaiting(seat, turn)) screen_.LayHint(hint, *letters);
        });
}

}  // namespace Tessarix
