/*
 * Brings the game screen's windows up to date after tiles moved; the turn's own state decides
 * whether the drag window stays, so a tile still being carried remains visible.
 */
#include "screen/ScreenParts.h"

#include "game/TurnEditor.h"
#include "screen/DragObject.h"
#include "screen/FieldTable.h"
#include "screen/RecyclePanel.h"
#include "screen/Selection.h"
#include "screen/WordPanel.h"

namespace Tessarix {

void ShowTurnTiles(ScreenParts& parts) {
    if (!parts.turn->IsCarrying()) parts.drag->Hide();
    Repaint(parts.rack);
    Repaint(parts.exchange);
    Repaint(parts.board);
    if (parts.turnShown) parts.turnShown();
}

void ReturnUnclaimedTile(ScreenParts& parts) {
    parts.turn->ReturnUnclaimedTile();
    parts.drag->Hide();
    ShowTurnTiles(parts);
}

}  // namespace Tessarix
