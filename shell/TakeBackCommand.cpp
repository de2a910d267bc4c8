/*
 * Carries out Take back: it ends any tile move, asks the game whether a turn can be taken back and
 * does it, or shows a box with the reason. The answer of CanTakeBack picks the text through
 * ReasonText.
 */
#include "shell/TakeBackCommand.h"

#include "dialogs/GameControl.h"
#include "gui/MessageBoxService.h"
#include "screen/TileHooks.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"
#include "shell/MainWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

int ReasonText(TakeBackCheck check) {
    switch (check) {
        case TakeBackCheck::NoTurnYet:
            return Text::TakeBackNoTurnYet;
        case TakeBackCheck::GameOver:
            return Text::TakeBackGameOver;
        case TakeBackCheck::ComputersOnly:
            return Text::TakeBackComputersOnly;
        case TakeBackCheck::NotYourTurn:
            return Text::TakeBackNotYourTurn;
        case TakeBackCheck::Allowed:
        case TakeBackCheck::NoGame:
            break;
    }
    return Text::TakeBackNoGame;
}

}  // namespace

void TakeBackCommand::Execute() {
    // A dragged tile goes back to the rack; the restored rack replaces it all the same.
    hooks_.EndTileMove();
    TakeBackCheck check = game_.CanTakeBack();
    if (check == TakeBackCheck::Allowed) {
        // TakeBack can still refuse after the check allowed it, so only its own result ends the
        // command without a box.
        if (game_.TakeBack()) return;
        check = game_.CanTakeBack();  // the turn ended meanwhile
    }
    mainWindow_.ShowMessage(InterfaceText(ReasonText(check)), InterfaceText(Text::TakeBackCaption),
                            BoxOk | BoxIconInformation);
}

}  // namespace Tessarix
