/*
 * Lays a hint by driving the turn editor as a player's taps and keys would. LayHint first clears
 * the turn, then places the tiles one by one, on the board through LayTile or into the exchange by
 * typing. If one fails, all return to the rack, so no hint stays half laid.
 */
#include "game/HintLaying.h"

#include "core/Cp1251.h"
#include "core/LetterSet.h"
#include "game/TurnEditor.h"

namespace Tessarix {
namespace {

bool LayTile(TurnEditor& turn, const TilePlacement& tile, const LetterSet& letters) {
    const bool joker = tile.cellValue >= CellStateStride;
    const char16_t letter = ToWide(letters.ShownLetter(CellLetter(tile.cellValue)));
    // A joker is sought in the rack under its own sign; its letter is chosen after the drop.
    const TileToken token{joker ? kJokerLetter : letter, static_cast<std::uint8_t>(joker)};
    const int slot = turn.RackSlotOf(token);
    if (slot < 0 || turn.TapList(TileSpot::Rack, slot) != TurnEditor::Outcome::PickedUp) {
        return false;
    }
    const TurnEditor::Outcome outcome = turn.DropOnSquare(tile.row, tile.column);
    if (outcome == TurnEditor::Outcome::AskJoker) {
        turn.ChooseJokerLetter(letter);
    } else if (outcome != TurnEditor::Outcome::Moved) {
        // The tile is already in hand here, so it goes back before failure is reported.
        turn.ReturnHandToRack();
        return false;
    }
    turn.ClearSelection();
    return true;
}

}  // namespace

bool LayHint(TurnEditor& turn, const HintRow& hint, const LetterSet& letters) {
    if (turn.IsJokerWaiting()) turn.CancelJoker();
    turn.ReturnAllToRack();
    for (const TilePlacement& tile : hint.tiles) {
        bool laid = false;
        if (hint.exchange) {
            const char shown = letters.ShownLetter(tile.cellValue);
            laid = turn.TypeToExchange(shown == '*' ? kJokerLetter : ToWide(shown)) ==
                   TurnEditor::Outcome::Moved;
        } else {
            laid = LayTile(turn, tile, letters);
        }
        if (!laid) {
            turn.ReturnAllToRack();
            return false;
        }
    }
    turn.ClearSelection();
    return true;
}

}  // namespace Tessarix
