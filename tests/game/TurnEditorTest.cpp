// The rules of editing a turn as a table: a starting position (board, rack, exchange list), the
// stylus actions the screen turns into calls, and the position they leave. After every action
// no tile of the turn is made or lost and the selection names a place that holds its tile.

#include "game/TurnEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/Cp1251.h"
#include "core/LetterSet.h"
#include "support/BoardFixture.h"

namespace Tessarix {
namespace {

using Outcome = TurnEditor::Outcome;

// One thing the player does, as the screen passes it on.
struct Act {
    // The kind decides how the other fields are read. Square actions take a as the row and b as
    // the column, list actions take a as a slot or gap, Arrow takes both as signed steps, and
    // Choose, Type and TypeExchange use only letter. Do() turns each kind into its editor call and
    // has no default branch, so a new kind without a case there would do nothing.
    enum Kind {
        PressSquare,    // stylus down on a square (a tap, or the start of a drag from it)
        PressRack,      // stylus down on a rack slot (-1: its empty part)
        PressExchange,  // the same on the exchange panel
        DropSquare,     // the dragged tile released over a square
        DropRack,
        DropExchange,
        DropRackAt,      // released over the rack at gap a (0: before its first tile)
        DropExchangeAt,  // the same on the exchange panel
        DropNowhere,     // released where no window takes it
        Choose,          // the joker letter box answers a letter
        CancelBox,
        CancelDrag,       // a command ends the drag
        ReturnTurnTiles,  // what the exchange panel does when a tile arrives
        Type,             // a letter key
        Arrow,            // an arrow key: a rows and b columns
        Space,            // across <-> down
        Backspace,
        Escape,
        TypeExchange,       // a letter key while the exchange panel shows
        BackspaceExchange,  // Backspace then
    };
    Kind kind;
    int a = 0;
    int b = 0;
    // Narrow, so that the tables can use plain character literals; Do() widens it before the
    // editor sees it.
    char letter = 0;
};

// What a press does depends on the editor's state. With a tile selected elsewhere, pressing an
// empty square lays that tile there; pressing a square that holds a fresh tile picks it up for a
// drag.
Act Press(int row, int column) {
    return {Act::PressSquare, row, column};
}
// The slot counts in the rack as it stands at that moment, not in the starting string. From
// "DOGS", two rounds of PressRack(0) and a drop on an empty square lay D and then O, so
// PressRack(1) now takes S from the remaining "GS".
Act PressRack(int slot) {
    return {Act::PressRack, slot};
}
// With a tile selected elsewhere, a press on the panel's empty part (-1) moves that tile onto the
// list, just as the same press on the rack brings a selected board tile back.
Act PressExchange(int slot) {
    return {Act::PressExchange, slot};
}
// Needs a tile in the hand, so a press that picks one up comes before it in the tables.
// Coordinates off the board are allowed: Drop(7, 7) on a board of two rows is refused and the tile
// goes to the rack.
Act Drop(int row, int column) {
    return {Act::DropSquare, row, column};
}
// No gap is given, so the place depends on where the tile came from. A rack tile returns to its
// old slot (O of "DOGS" is back in slot 1), while a tile from the board goes to the end.
constexpr Act kDropRack{Act::DropRack};
// Tiles laid on the board and tiles on the exchange list exclude each other. A tile arriving on
// the list sends the laid ones back to the rack, and a letter laid on the board empties the list
// into the rack.
constexpr Act kDropExchange{Act::DropExchange};
constexpr Act kDropNowhere{Act::DropNowhere};
// The gap counts in the rack without the dragged tile. Taking A from "ABCDE" leaves "BCDE", and
// gap 2 lies between C and D, so the result is "BCADE" with A in slot 2. A gap past the end, such
// as 7 with two tiles left, means the end.
Act DropRackAt(int gap) {
    return {Act::DropRackAt, gap};
}
Act DropExchangeAt(int gap) {
    return {Act::DropExchangeAt, gap};
}
// The two zeros fill a and b, because the braces follow the field order kind, a, b, letter.
// Without them the character would convert to an int and land in a without an error.
Act Choose(char letter) {
    return {Act::Choose, 0, 0, letter};
}
// The joker goes to the end of the rack and is selected there: "*AS" with its joker waiting
// becomes "AS*" with slot 2 selected.
constexpr Act kCancelBox{Act::CancelBox};
// Unlike a release over the rack, this does not restore the old slot: with D of "DOG" in the hand
// the rack ends as "OGD", and nothing is selected.
constexpr Act kCancelDrag{Act::CancelDrag};
constexpr Act kReturnTurnTiles{Act::ReturnTurnTiles};
// The letter goes on the cursor's square, and the cursor then steps on in the typing direction
// past squares that hold tiles. In the row ". . C . ." from column 1, A lands in column 1, T skips
// C and lands in column 3, and the cursor ends in column 4. A letter missing from the rack uses a
// joker if there is one, without opening the letter box.
Act Type(char letter) {
    return {Act::Type, 0, 0, letter};
}
// Negative values go up or left. The cursor starts in the middle and stops at the edge: on a board
// of three by three it starts at 1 1, and two steps right and two up leave it at 0 2.
Act Arrow(int rows, int columns) {
    return {Act::Arrow, rows, columns};
}
constexpr Act kSpace{Act::Space};
// Takes back one tile for each press, the latest first, whether it was laid by key or by stylus,
// and undoes a swap on a settled joker as well. After A, E (on the settled e) and T, three presses
// return T, E and A, which gives the rack "TEA".
constexpr Act kBackspace{Act::Backspace};
// Brings back what is on the board, in the hand and on the exchange list in one go, and a swapped
// square gets its joker again.
constexpr Act kEscape{Act::Escape};
// '*' asks for a joker here. A character with no matching tile in the rack is ignored, so G, *, X
// and 7 typed on "DO*G" leave "DO" on the rack and "G*" on the list.
Act TypeExchange(char letter) {
    return {Act::TypeExchange, 0, 0, letter};
}
// Moves the list's last tile to the end of the rack. On an empty list it does nothing, which the
// third press in its case checks.
constexpr Act kBackspaceExchange{Act::BackspaceExchange};

// Board rows are text with one cell between spaces: '.' is empty, a capital is a settled letter
// and a small letter is a joker standing for that letter. A '+' after a cell marks a tile of this
// turn, and '!' marks a settled joker replaced by its real letter. So "C a T" becomes "C A! T"
// when A is laid on the joker. The rack and the exchange list use one character for each tile in
// slot order, with '*' for a joker.
struct Position {
    std::vector<std::string> board;
    std::string rack;
    std::string exchange;
};

// The acts run in order on one editor, and only the position after the last one is compared with
// after. An empty held still asserts that nothing is carried and no joker waits, whereas an empty
// cursor skips its check.
struct Case {
    const char* name;
    // Loaded without any selection or tile in the hand. It may already contain tiles of this turn,
    // as ". e+ ." does, so a case can begin halfway through a turn.
    Position before;
    std::vector<Act> acts;
    Position after;
    // "rack 2", "exchange 0", "board 1 2", or "" for none.
    std::string selected;
    // "hand A" (dragged), "box 1 2" (a joker waiting for its letter), or "" for neither.
    std::string held = "";
    // The keyboard's cursor, "row column across|down"; not checked when empty.
    std::string cursor = "";
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as Case. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Keeps the slot order, so comparing the result also catches a tile that ended in the wrong slot.
// A joker in a list has no letter of its own and comes out as '*'.
std::string Letters(const std::vector<TileToken>& tiles) {
    std::string letters;
    for (const TileToken& tile : tiles)
        letters += ToNarrow(tile.letter);
    return letters;
}

// Each case gets its own fixture, and with it a new board and editor. Do() is the way acts reach
// the editor. TilesOfTheTurn(), SettledTiles() and SelectionFault() compute what must hold after
// each act, while Selected() and Held() turn the final state into the words used in the tables.
class TurnEditorTest : public ::testing::TestWithParam<Case> {
protected:
    const LetterSet& letters = LetterSet::English();
    Board board;
    // Works on the board member above, so it must be declared after it. The letter set comes
    // through a callable, which returns the fixture's own reference.
    TurnEditor turn{board, [this]() -> const LetterSet& { return letters; }};

    // Runs before the test body, so the counts taken at its start already describe the loaded
    // position.
    void SetUp() override {
        const Position& start = GetParam().before;
        // The position is put into the board the editor was built on; a new Board object here
        // would leave the editor working on the old one.
        board.Assign(TestSupport::MakeBoard(start.board, letters));
        // Tiles are added in string order, which makes a character's index its slot: in "DOG", O
        // is slot 1. The second field marks '*' as a joker, since the letter alone is an ordinary
        // character value.
        for (const char letter : start.rack)
            turn.AddTile(TileSpot::Rack, TileToken{ToWide(letter), letter == '*'});
        for (const char letter : start.exchange)
            turn.AddTile(TileSpot::Exchange, TileToken{ToWide(letter), letter == '*'});
    }

    // Results of the calls are dropped except for DropOnSquare, where the outcome decides whether
    // a second call has to follow. What the others did is seen through the state checked
    // afterwards.
    void Do(const Act& act) {
        switch (act.kind) {
            case Act::PressSquare:
                turn.TapSquare(act.a, act.b);
                break;
            case Act::PressRack:
                turn.TapList(TileSpot::Rack, act.a);
                break;
            case Act::PressExchange:
                turn.TapList(TileSpot::Exchange, act.a);
                break;
            case Act::DropSquare:
                // The screen returns a refused tile to the rack, as no other window takes it.
                if (turn.DropOnSquare(act.a, act.b) == Outcome::Refused) turn.ReturnUnclaimedTile();
                break;
            case Act::DropRack:
                turn.DropOnList(TileSpot::Rack);
                break;
            case Act::DropExchange:
                turn.DropOnList(TileSpot::Exchange);
                break;
            case Act::DropRackAt:
                turn.DropOnList(TileSpot::Rack, act.a);
                break;
            case Act::DropExchangeAt:
                turn.DropOnList(TileSpot::Exchange, act.a);
                break;
            case Act::DropNowhere:
                // The same call that follows a refused square, made directly because no window was
                // under the stylus.
                turn.ReturnUnclaimedTile();
                break;
            case Act::Choose:
                turn.ChooseJokerLetter(ToWide(act.letter));
                break;
            case Act::CancelBox:
                turn.CancelJoker();
                break;
            case Act::CancelDrag:
                turn.ReturnHandToRack();
                break;
            case Act::ReturnTurnTiles:
                // Leaves a joker that is waiting for its letter alone, and with it the swap that
                // joker came from. In the case with "C a T ." the first call therefore changes
                // nothing; after the box is cancelled the joker is on the rack, and the second
                // call puts it back on its square and returns A.
                turn.ReturnTurnTilesToRack();
                break;
            case Act::Type:
                turn.TypeLetter(ToWide(act.letter));
                break;
            case Act::Arrow:
                turn.MoveCursor(act.a, act.b);
                break;
            case Act::Space:
                turn.ToggleDirection();
                break;
            case Act::Backspace:
                turn.TakeBackLastLaid();
                break;
            case Act::Escape:
                turn.ReturnAllToRack();
                break;
            case Act::TypeExchange:
                turn.TypeToExchange(ToWide(act.letter));
                break;
            case Act::BackspaceExchange:
                turn.TakeBackLastExchanged();
                break;
        }
    }

    // The player's tiles wherever they are, a joker as '*'; a Swapped square holds the player's
    // letter and owes the joker the player took from it, so it counts one joker less.
    std::map<char, int> TilesOfTheTurn() const {
        // Adds up five places: both lists, the hand, the joker box and the board. A tile has to be
        // in exactly one of them, so a tile copied or dropped by an act changes the total.
        std::map<char, int> count;
        for (const char letter :
             Letters(turn.Tiles(TileSpot::Rack)) + Letters(turn.Tiles(TileSpot::Exchange))) {
            ++count[letter];
        }
        // A fresh joker that is picked up has to show as '*' in the hand, not as the letter it had
        // on the board, or the count would change between two acts.
        if (turn.IsCarrying()) ++count[ToNarrow(turn.Hand().letter)];
        // While the letter box is open the joker is in no list, not in the hand and not yet on its
        // square, so it must be added here.
        if (turn.IsJokerWaiting()) ++count['*'];
        const BoardGrid grid = board.Snapshot();
        for (unsigned row = 0; row < grid.Rows(); ++row) {
            for (unsigned column = 0; column < grid.Columns(); ++column) {
                const int value = grid.Cell(row, column);
                // Settled tiles belong to earlier turns and are checked by SettledTiles(). A
                // swapped square has to pass this filter, because it is counted below.
                if (value == EmptyCell || IsSettledState(StateOf(value))) continue;
                const char letter = letters.ShownLetter(CellLetter(value));
                // Counted as '*' whatever letter was chosen for it, so giving a joker a letter or
                // asking for a new one leaves the total the same.
                if (StateOf(value) == CellState::FreshJoker) {
                    ++count['*'];
                } else {
                    ++count[letter];
                }
                // Balances the joker that the swap gave to the player. With rack "ASD" and G on
                // the exchange list the count is one each of A, S, D and G. After A goes onto the
                // settled a, the lists hold S, D, * and G, the square adds A, and this line brings
                // '*' back to 0.
                if (StateOf(value) == CellState::Swapped) --count['*'];
            }
        }
        // Map comparison would treat an entry of 0 as different from no entry, and a swap leaves
        // such a '*'. A negative count stays in the map and so still fails the comparison.
        std::erase_if(count, [](const auto& entry) { return entry.second == 0; });
        return count;
    }

    // The tiles of earlier turns: a settled joker is one whether its letter lies on it or not.
    std::vector<std::string> SettledTiles() const {
        // Starts from the same row text as the tables and rewrites each row as it was before the
        // turn: ". e+ ." becomes ". . ." and "C A! T" becomes "C a T". Since the acts may only add
        // to or swap on that base, the result has to stay equal from act to act.
        std::vector<std::string> rows = TestSupport::BoardRows(board.Snapshot(), letters);
        for (std::string& row : rows) {
            std::string settled;
            for (std::size_t i = 0; i < row.size(); ++i) {
                // The mark follows its letter, so the loop looks one character ahead; the length
                // test covers a row whose last cell has no mark.
                const bool fresh = i + 1 < row.size() && row[i + 1] == '+';
                const bool swapped = i + 1 < row.size() && row[i + 1] == '!';
                if (fresh) {
                    // The square was empty before this turn, whether a letter or a joker lies on
                    // it now. The extra step over the mark keeps the cells lined up.
                    settled += '.';
                    ++i;
                } else if (swapped) {
                    // In ASCII a small letter is its capital plus 0x20, so 'A' (0x41) becomes 'a'
                    // (0x61), the way a settled joker is written.
                    settled += static_cast<char>(row[i] + 0x20);
                    ++i;
                } else {
                    // Spaces, empty squares and settled tiles are copied as they are.
                    settled += row[i];
                }
            }
            row = settled;
        }
        return rows;
    }

    // Empty when the selection holds a tile of the place it names.
    std::string SelectionFault() const {
        // Having nothing selected is a valid state after any act; whether a selection was expected
        // is checked at the end through Selected().
        if (!turn.HasSelection()) return "";
        const TileToken selected = turn.Selected();
        const TilePlace place = turn.SelectedPlace();
        if (place.spot == TileSpot::Board) {
            const int value =
                board.Cell(static_cast<unsigned>(place.a), static_cast<unsigned>(place.b));
            // Only tiles of this turn that can still be moved may be selected on the board, so a
            // settled or swapped square counts as a fault even when its letter matches. The last
            // line also tells a real E from a joker standing for E.
            const bool holds =
                value != EmptyCell &&
                (StateOf(value) == CellState::Fresh || StateOf(value) == CellState::FreshJoker) &&
                ToWide(letters.ShownLetter(CellLetter(value))) == selected.letter &&
                (StateOf(value) == CellState::FreshJoker) == selected.IsJoker();
            return holds ? "" : "the selected board square lost its tile";
        }
        const std::vector<TileToken> tiles = turn.Tiles(place.spot);
        // Catches a selection left behind when its list became shorter, and keeps the index below
        // within the list.
        if (place.a < 0 || place.a >= static_cast<int>(tiles.size())) {
            return "the selection names an empty slot";
        }
        // A selected joker may carry a letter while the one in the list has kJokerLetter, so the
        // letter is levelled before the two tokens are compared.
        TileToken expected = selected;
        if (expected.IsJoker()) expected.letter = kJokerLetter;
        return tiles[static_cast<std::size_t>(place.a)] == expected
                   ? ""
                   : "the selected slot holds another tile";
    }

    std::string Selected() const {
        if (!turn.HasSelection()) return "";
        const TilePlace place = turn.SelectedPlace();
        switch (place.spot) {
            case TileSpot::Rack:
                return "rack " + std::to_string(place.a);
            case TileSpot::Exchange:
                return "exchange " + std::to_string(place.a);
            case TileSpot::Board:
                return "board " + std::to_string(place.a) + " " + std::to_string(place.b);
            default:
                // Matches no text used in the tables, so a selection in an unexpected place fails
                // the case instead of passing as none.
                return "?";
        }
    }

    std::string Held() const {
        // The box is looked at before the hand, so a waiting joker is reported by the square it is
        // meant for.
        if (turn.IsJokerWaiting()) {
            const TilePlace square = turn.JokerSquare();
            return "box " + std::to_string(square.a) + " " + std::to_string(square.b);
        }
        if (turn.IsCarrying()) return std::string("hand ") + ToNarrow(turn.Hand().letter);
        return "";
    }
};

// Checks two kinds of things: the tile counts, the settled tiles and the selection after each act,
// and the exact position, selection, held tile and cursor once at the end. The first kind shows at
// which step a case went wrong, even if later acts would hide it.
TEST_P(TurnEditorTest, LeavesThePositionAndLosesNoTile) {
    const Case& c = GetParam();
    // Both reference values are taken before the first act. Comparing with the start and not with
    // the previous step means that a loss in one act made good by the next is still reported.
    const std::map<char, int> tiles = TilesOfTheTurn();
    const std::vector<std::string> settled = SettledTiles();
    for (std::size_t i = 0; i < c.acts.size(); ++i) {
        Do(c.acts[i]);
        // Counts from 1, so "after action 2" points at acts[1]. The expectations below do not stop
        // the test, so one run can report several steps.
        SCOPED_TRACE("after action " + std::to_string(i + 1));
        EXPECT_EQ(TilesOfTheTurn(), tiles);
        EXPECT_EQ(SettledTiles(), settled);
        EXPECT_EQ(SelectionFault(), "");
    }
    EXPECT_EQ(TestSupport::BoardRows(board.Snapshot(), letters), c.after.board);
    EXPECT_EQ(Letters(turn.Tiles(TileSpot::Rack)), c.after.rack);
    EXPECT_EQ(Letters(turn.Tiles(TileSpot::Exchange)), c.after.exchange);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(Held(), c.held);
    // The keyboard cases give a cursor; in the others its position is left open.
    if (!c.cursor.empty()) {
        const TurnEditor::Cursor cursor = turn.KeyCursor();
        EXPECT_EQ(std::to_string(cursor.row) + " " + std::to_string(cursor.column) +
                      (cursor.down ? " down" : " across"),
                  c.cursor);
    }
}

// A tap on a list is a press and a release over the same list.
#define TAP_RACK(slot) PressRack(slot), kDropRack

// Letters on empty squares, taps and drags, and the exchange list against the board.
INSTANTIATE_TEST_SUITE_P(
    Letters, TurnEditorTest,
    ::testing::Values(
        Case{"TappedOntoAnEmptySquareIsLaidAndSelectedThere",
             {{". . .", ". . ."}, "DOG", ""},
             {TAP_RACK(1), Press(1, 2)},
             {{". . .", ". . O+"}, "DG", ""},
             "board 1 2"},
        Case{"ASelectedFreshTileTappedOntoAnotherSquareMovesThere",
             {{". . .", ". . ."}, "DOG", ""},
             {TAP_RACK(0), Press(0, 0), Press(1, 1)},
             {{". . .", ". D+ ."}, "OG", ""},
             "board 1 1"},
        Case{"DraggedOntoAnEmptySquareIsLaidAndSelected",
             {{". . .", ". . ."}, "DOG", ""},
             {PressRack(2), Drop(0, 1)},
             {{". G+ .", ". . ."}, "DO", ""},
             "board 0 1"},
        Case{"DroppedOnASettledOrFreshTileOrAHoleGoesToTheEndOfTheRack",
             {{"C . .", ". S+ ."}, "DOG", ""},
             {PressRack(0), Drop(0, 0), PressRack(0), Drop(1, 1), PressRack(0), Drop(7, 7)},
             {{"C . .", ". S+ ."}, "DOG", ""},
             ""},
        Case{"TappedOntoASettledTileOrBesideTheBoardStaysSelected",
             {{"C . .", ". . ."}, "DOG", ""},
             {TAP_RACK(2), Press(0, 0), Press(-1, 4)},
             {{"C . .", ". . ."}, "DOG", ""},
             "rack 2"},
        Case{"DroppedBackOnTheRackReturnsToItsOldSlot",
             {{". . ."}, "DOGS", ""},
             {PressRack(1), kDropRack},
             {{". . ."}, "DOGS", ""},
             "rack 1"},
        Case{"ABoardTileDroppedOnTheRackGoesToTheEnd",
             {{". . ."}, "DOGS", ""},
             {PressRack(0), Drop(0, 0), Press(0, 0), kDropRack},
             {{". . ."}, "OGSD", ""},
             "rack 3"},
        Case{"TappingTheRacksEmptyPartBringsTheSelectedBoardTileBack",
             {{". . ."}, "DOG", ""},
             {TAP_RACK(0), Press(0, 2), PressRack(-1)},
             {{". . ."}, "OGD", ""},
             "rack 2"},
        Case{"ADragCancelledByACommandEndsAtTheEndOfTheRack",
             {{". . ."}, "DOG", ""},
             {PressRack(0), kCancelDrag},
             {{". . ."}, "OGD", ""},
             ""},
        Case{"PressingAnotherTileWhileCarryingPutsTheCarriedOneOnThatList",
             {{". . ."}, "DOG", "S"},
             {PressRack(0), PressExchange(0)},
             {{". . ."}, "OG", "D"},
             "",
             "hand S"},
        Case{"ALetterLaidOnTheBoardSendsTheExchangeListBack",
             {{". . ."}, "DO", "SG"},
             {TAP_RACK(0), Press(0, 0)},
             {{"D+ . ."}, "OSG", ""},
             "board 0 0"},
        Case{"ATileOnTheExchangeListTakesBackTheTilesOnTheBoard",
             {{"C A T", ". . ."}, "DOGS", ""},
             {PressRack(0), Drop(1, 0), PressRack(0), Drop(1, 1), PressRack(1), kDropExchange},
             {{"C A T", ". . ."}, "GDO", "S"},
             "exchange 0"},
        Case{"ASelectedExchangeTileLaidOnTheBoardLeavesTheListBehind",
             {{". . ."}, "DO", "SG"},
             {PressExchange(1), kDropExchange, Press(0, 1)},
             {{". G+ ."}, "DOS", ""},
             "board 0 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Jokers from the rack and on their own squares.
INSTANTIATE_TEST_SUITE_P(
    Jokers, TurnEditorTest,
    ::testing::Values(Case{"TappedOntoAnEmptySquareWaitsForItsLetter",
                           {{". . ."}, "A*", ""},
                           {TAP_RACK(1), Press(0, 1)},
                           {{". . ."}, "A", ""},
                           "",
                           "box 0 1"},
                      Case{"TheChosenLetterIsLaidAsAFreshJokerAndSelected",
                           {{". . ."}, "A*", ""},
                           {PressRack(1), Drop(0, 1), Choose('E')},
                           {{". e+ ."}, "A", ""},
                           "board 0 1"},
                      Case{"ACancelledLetterPutsTheJokerAtTheEndOfTheRackSelected",
                           {{". . ."}, "*AS", ""},
                           {PressRack(0), Drop(0, 1), kCancelBox},
                           {{". . ."}, "AS*", ""},
                           "rack 2"},
                      Case{"DroppedBackOnItsOwnSquareKeepsItsLetterWithoutTheBox",
                           {{". e+ ."}, "A", ""},
                           {Press(0, 1), Drop(0, 1)},
                           {{". e+ ."}, "A", ""},
                           "board 0 1"},
                      Case{"DroppedOnAnotherSquareAsksAgain",
                           {{". e+ ."}, "A", ""},
                           {Press(0, 1), Drop(0, 2)},
                           {{". . ."}, "A", ""},
                           "",
                           "box 0 2"},
                      Case{"ASelectedFreshJokerTappedElsewhereAsksAgain",
                           {{". . ."}, "*", ""},
                           {PressRack(0), Drop(0, 0), Choose('Q'), Press(0, 2)},
                           {{". . ."}, "", ""},
                           "",
                           "box 0 2"},
                      Case{"AFreshJokerBackOnTheRackIsAJokerAgain",
                           {{". e+ ."}, "A", ""},
                           {Press(0, 1), kDropRack},
                           {{". . ."}, "A*", ""},
                           "rack 1"},
                      Case{"AFreshJokerTakenBackByTheExchangeListIsAJoker",
                           {{". e+ ."}, "AB", ""},
                           {PressRack(1), kDropExchange},
                           {{". . ."}, "A*", "B"},
                           "exchange 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A settled joker taken back by laying its real letter on it, and the undo.
INSTANTIATE_TEST_SUITE_P(
    SettledJokers, TurnEditorTest,
    ::testing::Values(Case{"TheRealLetterTappedOnItTakesTheJokerIntoTheRackSelected",
                           {{"C a T"}, "ASD", "G"},
                           {TAP_RACK(0), Press(0, 1)},
                           {{"C A! T"}, "SD*G", ""},
                           "rack 2"},
                      Case{"TheRealLetterDroppedOnItTakesTheJokerIntoTheRackSelected",
                           {{"C a T"}, "SA", ""},
                           {PressRack(1), Drop(0, 1)},
                           {{"C A! T"}, "S*", ""},
                           "rack 1"},
                      Case{"AnotherLetterOrAJokerTappedOnItChangesNothing",
                           {{"C a T"}, "S*", ""},
                           {TAP_RACK(0), Press(0, 1), TAP_RACK(1), Press(0, 1)},
                           {{"C a T"}, "S*", ""},
                           "rack 1"},
                      Case{"AnotherLetterOrAJokerDroppedOnItGoesToTheEndOfTheRack",
                           {{"C a T"}, "S*D", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), Drop(0, 1)},
                           {{"C a T"}, "DS*", ""},
                           ""},
                      Case{"TheRegainedJokerTappedBackOnTheSquareUndoesIt",
                           {{"C a T"}, "AS", ""},
                           {TAP_RACK(0), Press(0, 1), Press(0, 1)},
                           {{"C a T"}, "SA", ""},
                           "rack 1"},
                      Case{"AnyJokerDroppedOnTheSwappedSquareUndoesIt",
                           {{"C a T"}, "*A", ""},
                           {PressRack(1), Drop(0, 1), PressRack(0), Drop(0, 1)},
                           {{"C a T"}, "*A", ""},
                           "rack 1"},
                      Case{"AFreshJokerTappedOnTheSwappedSquareUndoesIt",
                           {{"C a T", ". . ."}, "A", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), Drop(1, 0), Choose('Z'),
                            Press(0, 1)},
                           {{"C a T", ". . ."}, "A", ""},
                           "rack 0"},
                      Case{"ALetterDroppedOnTheSwappedSquareGoesToTheEndOfTheRack",
                           {{"C a T"}, "AS", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), Drop(0, 1)},
                           {{"C A! T"}, "*S", ""},
                           ""},
                      Case{"TheSwapSendsTheExchangeListBackToo",
                           {{"C a T"}, "A", "SD"},
                           {PressRack(0), Drop(0, 1)},
                           {{"C A! T"}, "SD*", ""},
                           "rack 2"},
                      Case{"TheSwappedLetterCannotBePickedUp",
                           {{"C a T"}, "A", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), kDropNowhere, Press(0, 1)},
                           {{"C A! T"}, "*", ""},
                           ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The exchange list takes back the turn's tiles wherever the regained joker went.
INSTANTIATE_TEST_SUITE_P(
    ReturnOfTheTurn, TurnEditorTest,
    ::testing::Values(Case{"ARegainedJokerInTheRackTurnsBackIntoTheLetter",
                           {{"C a T"}, "AS", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), kDropExchange},
                           {{"C a T"}, "A", "S"},
                           "exchange 0"},
                      Case{"ARegainedJokerLaidElsewhereComesBackAndTurnsIntoTheLetter",
                           {{"C a T", ". . ."}, "A*S", ""},
                           {PressRack(0), Drop(0, 1), PressRack(2), Drop(1, 1), Choose('B'),
                            PressRack(1), kDropExchange},
                           {{"C a T", ". . ."}, "A*", "S"},
                           "exchange 0"},
                      Case{"ARegainedJokerTappedOntoTheExchangeListGoesBackOnItsSquare",
                           {{"C a T"}, "AS", ""},
                           {TAP_RACK(0), Press(0, 1), PressExchange(-1)},
                           {{"C a T"}, "SA", ""},
                           ""},
                      Case{"ARegainedJokerDraggedOntoTheExchangeListGoesBackOnItsSquare",
                           {{"C a T"}, "AS", "D"},
                           {PressRack(0), Drop(0, 1), PressRack(2), kDropExchange},
                           {{"C a T"}, "SDA", ""},
                           ""},
                      Case{"TheOwnJokerStaysOnTheExchangeListWhenTheRegainedOneIsInTheRack",
                           {{"C a T"}, "*A", ""},
                           {PressRack(1), Drop(0, 1), PressRack(0), kDropExchange},
                           {{"C a T"}, "A", "*"},
                           "exchange 0"},
                      Case{"TwoSwapsUndoneWhenOneRegainedJokerGoesToTheExchangeList",
                           {{"C a T b"}, "ABS", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), Drop(0, 3), PressRack(1),
                            kDropExchange},
                           {{"C a T b"}, "SAB", ""},
                           ""},
                      Case{"ARegainedJokerInTheHandGoesBackOnItsSquare",
                           {{"C a T"}, "A", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), kReturnTurnTiles},
                           {{"C a T"}, "A", ""},
                           ""},
                      Case{"ARegainedJokerWaitingForItsLetterLeavesTheSwapUntilItIsBack",
                           {{"C a T ."}, "A", ""},
                           {PressRack(0), Drop(0, 1), PressRack(0), Drop(0, 3), kReturnTurnTiles,
                            kCancelBox, kReturnTurnTiles},
                           {{"C a T ."}, "A", ""},
                           ""},
                      Case{"ASelectedBoardTileTappedOntoTheExchangeListTakesTheOthersBack",
                           {{". . ."}, "DOG", ""},
                           {TAP_RACK(0), Press(0, 0), PressRack(0), Drop(0, 1), PressExchange(-1)},
                           {{". . ."}, "GD", "O"},
                           "exchange 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player orders the rack: a tile released between two tiles takes that place.
INSTANTIATE_TEST_SUITE_P(
    Order, TurnEditorTest,
    ::testing::Values(Case{"ARackTileDroppedBetweenTwoOthersTakesThatPlace",
                           {{". . ."}, "ABCDE", ""},
                           {PressRack(0), DropRackAt(2)},
                           {{". . ."}, "BCADE", ""},
                           "rack 2"},
                      Case{"ARackTileDroppedBeforeTheFirstOrAfterTheLast",
                           {{". . ."}, "ABCDE", ""},
                           {PressRack(3), DropRackAt(0), PressRack(1), DropRackAt(4)},
                           {{". . ."}, "DBCEA", ""},
                           "rack 4"},
                      Case{"AGapPastTheEndIsTheEnd",
                           {{". . ."}, "ABC", ""},
                           {PressRack(0), DropRackAt(7)},
                           {{". . ."}, "BCA", ""},
                           "rack 2"},
                      Case{"DroppedWhereItWasStaysInItsSlot",
                           {{". . ."}, "ABCDE", ""},
                           {PressRack(2), DropRackAt(2)},
                           {{". . ."}, "ABCDE", ""},
                           "rack 2"},
                      Case{"ABoardTileDroppedBetweenRackTilesTakesThatPlace",
                           {{". . ."}, "ABC", ""},
                           {PressRack(2), Drop(0, 1), Press(0, 1), DropRackAt(1)},
                           {{". . ."}, "ACB", ""},
                           "rack 1"},
                      Case{"AJokerFromTheBoardComesBackAsAJokerAtItsPlace",
                           {{". . ."}, "A*B", ""},
                           {PressRack(1), Drop(0, 0), Choose('Q'), Press(0, 0), DropRackAt(0)},
                           {{". . ."}, "*AB", ""},
                           "rack 0"},
                      Case{"ATileDroppedBetweenExchangeTilesTakesThatPlace",
                           {{". . ."}, "ABC", "XY"},
                           {PressRack(1), DropExchangeAt(1)},
                           {{". . ."}, "AC", "XBY"},
                           "exchange 1"},
                      Case{"DroppedAtAGapOfTheExchangeListTheBoardTilesGoBack",
                           {{". . ."}, "ABC", ""},
                           {PressRack(0), Drop(0, 0), PressRack(0), DropExchangeAt(0)},
                           {{". . ."}, "CA", "B"},
                           "exchange 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rack in a new order: the same tiles, an order that depends on the seed, and no selection
// left on a slot whose tile moved away.
TEST(TurnEditorShuffle, KeepsTheTilesAndDropsARackSelection) {
    const LetterSet& letters = LetterSet::English();
    Board board;
    board.Assign(TestSupport::MakeBoard({". . ."}, letters));
    TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
    for (const char letter : std::string("ABCDEF*"))
        turn.AddTile(TileSpot::Rack, TileToken{ToWide(letter), letter == '*'});
    // Press and release over the same list make a tap, which leaves slot 0 selected with nothing
    // in the hand. Both are needed, because a rack with a tile still being dragged is not
    // shuffled.
    turn.TapList(TileSpot::Rack, 0);
    turn.DropOnList(TileSpot::Rack);
    ASSERT_TRUE(turn.HasSelection());

    std::set<std::string> orders;
    // The rack is not reset between seeds, so each shuffle works on the order left by the one
    // before.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        turn.ShuffleRack(seed);
        std::string rack = Letters(turn.Tiles(TileSpot::Rack));
        orders.insert(rack);
        // Sorts a copy, so the editor's rack keeps its order for the next round. '*' has a lower
        // code than the capitals, which puts it first in the expected string.
        std::sort(rack.begin(), rack.end());
        EXPECT_EQ(rack, "*ABCDEF");
    }
    EXPECT_FALSE(turn.HasSelection());
    // Eight seeds have to give at least five different orders. This allows for some repeats but
    // fails if the seed has little effect.
    EXPECT_GT(orders.size(), 4U);
}

// Done would pass only while no tile of the turn is anywhere but on the rack.
TEST(TurnEditorEmptyTurn, IsEmptyUntilATileLeavesTheRack) {
    const LetterSet& letters = LetterSet::English();
    Board board;
    // The settled e in the middle lets one rack provide all the ways to begin a turn: E fits on
    // that joker, A can go on an empty square, and '*' opens the letter box.
    board.Assign(TestSupport::MakeBoard({". e ."}, letters));
    TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
    for (const char letter : std::string("EA*"))
        turn.AddTile(TileSpot::Rack, TileToken{ToWide(letter), letter == '*'});
    EXPECT_TRUE(turn.IsEmptyTurn());
    turn.TapList(TileSpot::Rack, 1);
    EXPECT_FALSE(turn.IsEmptyTurn()) << "a tile in the hand";
    turn.DropOnSquare(0, 0);
    EXPECT_FALSE(turn.IsEmptyTurn()) << "a tile on the board";
    turn.ReturnAllToRack();
    EXPECT_TRUE(turn.IsEmptyTurn());
    // Slot 0 still holds E, since taking A from slot 1 and returning it cannot move the tile
    // before it. E is the letter of the settled joker at 0 1, so the drop below makes a swap.
    turn.TapList(TileSpot::Rack, 0);
    turn.DropOnSquare(0, 1);
    EXPECT_FALSE(turn.IsEmptyTurn()) << "a settled joker taken back";
    turn.ReturnAllToRack();
    // This step relies on slot 2 holding a joker after the two returns, because another tile would
    // be laid at once and there would be no box for CancelJoker() to close.
    turn.TapList(TileSpot::Rack, 2);
    turn.DropOnSquare(0, 2);
    EXPECT_FALSE(turn.IsEmptyTurn()) << "a joker waiting for its letter";
    turn.CancelJoker();
    EXPECT_TRUE(turn.IsEmptyTurn());
    turn.TapList(TileSpot::Rack, 0);
    turn.DropOnList(TileSpot::Exchange);
    // The board is untouched here, so this shows that the exchange list alone makes the turn count
    // as begun.
    EXPECT_FALSE(turn.IsEmptyTurn()) << "a tile on the exchange list";
}

// A new deal keeps the order the player gave the tiles that stay; the new ones come after.
TEST(TurnEditorRackOrder, ANewDealFollowsThePlayersOrder) {
    const LetterSet& letters = LetterSet::English();
    Board board;
    board.Assign(TestSupport::MakeBoard({". . ."}, letters));
    TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
    // Replaces the whole rack, as a new deal does. Without the clearing, the second deal of a case
    // would be added after the first.
    const auto deal = [&turn](const std::string& tiles) {
        turn.ClearTiles(TileSpot::Rack);
        for (const char letter : tiles)
            turn.AddTile(TileSpot::Rack, TileToken{ToWide(letter), letter == '*'});
    };
    // In the third row the repeated letter matters. Following "E*AE" through the dealt "EEA*Q"
    // uses up one E for each E of the old order, then the new Q comes last: "E*AEQ". Matching by
    // letter without counting would lose or double an E.
    const struct {
        const char* ordered;  // the rack as the player left it
        const char* dealt;    // the next rack, in the game's order
        const char* shown;
    } cases[] = {
        {"TACOS", "ACOSTXY", "TACOSXY"},  // all kept, two new
        {"TACOS", "AOSXYZ", "AOSXYZ"},    // T and C played
        {"E*AE", "EEA*Q", "E*AEQ"},       // a joker and a letter twice
        {"AB", "CD", "CD"},               // nothing kept
    };
    for (const auto& c : cases) {
        deal(c.ordered);
        // A copy taken before the next deal, which clears the rack it comes from.
        const std::vector<TileToken> left = turn.Tiles(TileSpot::Rack);
        deal(c.dealt);
        turn.FollowRackOrder(left);
        EXPECT_EQ(Letters(turn.Tiles(TileSpot::Rack)), c.shown) << c.ordered;
    }
    // Once for each deal: a rack the player orders again in the same turn stays so.
    turn.TapList(TileSpot::Rack, 0);
    // The last case left "CD". C is in the hand and only D remains, so gap 2 lies past the end and
    // the rack becomes "DC".
    turn.DropOnList(TileSpot::Rack, 2);
    // The old order given here is C, D, which would turn the rack back into "CD" if it were
    // applied. The loop already used up the one call that counts for this deal, so "DC" has to
    // stay.
    turn.FollowRackOrder({TileToken{u'C', 0}, TileToken{u'D', 0}});
    EXPECT_EQ(Letters(turn.Tiles(TileSpot::Rack)), "DC");
}

TEST(TurnEditorShuffle, LeavesTheRackAloneWhileATileIsDragged) {
    const LetterSet& letters = LetterSet::English();
    Board board;
    board.Assign(TestSupport::MakeBoard({". . ."}, letters));
    TurnEditor turn{board, [&letters]() -> const LetterSet& { return letters; }};
    for (const char letter : std::string("ABCDE"))
        turn.AddTile(TileSpot::Rack, TileToken{ToWide(letter), false});
    // A press without a release: A is in the hand and the rack is down to four tiles.
    turn.TapList(TileSpot::Rack, 0);
    ASSERT_TRUE(turn.IsCarrying());
    // Has to leave those four in their order, which the exact comparison below checks. The tile in
    // the hand may still be released over the rack, where it goes back to its old slot.
    turn.ShuffleRack(3);
    EXPECT_EQ(Letters(turn.Tiles(TileSpot::Rack)), "BCDE");
}

// The keyboard: the cursor starts in the middle of the board.
INSTANTIATE_TEST_SUITE_P(
    Keys, TurnEditorTest,
    ::testing::Values(
        Case{"ArrowsMoveTheCursorOverHolesAndStopAtTheEdge",
             {{". . .", ". . .", ". . ."}, "", ""},
             {Arrow(0, 1), Arrow(0, 1), Arrow(-1, 0), Arrow(-1, 0)},
             {{". . .", ". . .", ". . ."}, "", ""},
             "",
             "",
             "0 2 across"},
        Case{"TypedLettersAreLaidAcrossPastTilesAndTheLastOneIsSelected",
             {{". . . . .", ". . C . .", ". . . . ."}, "TAX", ""},
             {Arrow(0, -1), Type('A'), Type('T')},
             {{". . . . .", ". A+ C T+ .", ". . . . ."}, "X", ""},
             "board 1 3",
             "",
             "1 4 across"},
        Case{"SpaceTurnsTypingDown",
             {{". . .", ". . .", ". . ."}, "AT", ""},
             {kSpace, Arrow(-1, 0), Type('A'), Type('T')},
             {{". A+ .", ". T+ .", ". . ."}, "", ""},
             "board 1 1",
             "",
             "2 1 down"},
        Case{"ALetterTheRackLacksUsesAJokerWithoutTheBox",
             {{". . .", ". . .", ". . ."}, "A*", ""},
             {Type('Q'), Type('B')},
             {{". . .", ". q+ .", ". . ."}, "A", ""},
             "board 1 1",
             "",
             "1 2 across"},
        Case{"TheLetterOfASettledJokerTypedOnItTakesTheJokerBack",
             {{". . .", ". e .", ". . ."}, "SE", "D"},
             {Type('E')},
             {{". . .", ". E! .", ". . ."}, "S*D", ""},
             "rack 1",
             "",
             "1 2 across"},
        Case{"ANoLetterOrALetterNotInTheRackLaysNothing",
             {{". . .", ". . .", ". . ."}, "AB", ""},
             {Type('*'), Type('Z'), Type('7')},
             {{". . .", ". . .", ". . ."}, "AB", ""},
             "",
             "",
             "1 1 across"},
        Case{"BackspaceTakesBackTheLastTileLaidAndUndoesASwap",
             {{". . .", ". e .", ". . ."}, "EAT", ""},
             {Arrow(0, -1), Type('A'), Type('E'), Arrow(0, 1), Type('T'), kBackspace, kBackspace,
              kBackspace},
             {{". . .", ". e .", ". . ."}, "TEA", ""},
             "",
             "",
             "1 0 across"},
        Case{"BackspaceTakesBackTilesLaidWithTheStylusToo",
             {{". . ."}, "DOG", ""},
             {PressRack(0), Drop(0, 0), PressRack(0), Drop(0, 2), kBackspace},
             {{"D+ . ."}, "GO", ""},
             "",
             "",
             "0 2 across"},
        Case{"EscapeReturnsEveryTileOfTheTurn",
             {{". . .", ". e .", ". . ."}, "E*S", "D"},
             {Type('E'), Arrow(1, 0), PressRack(0), Drop(2, 0), Choose('K'), PressRack(0), kEscape},
             {{". . .", ". e .", ". . ."}, "EDS*", ""},
             ""},
        Case{"TypedToTheExchangeListTilesLeaveTheRackInOrder",
             {{". . ."}, "DO*G", ""},
             {TypeExchange('G'), TypeExchange('*'), TypeExchange('X'), TypeExchange('7')},
             {{". . ."}, "DO", "G*"},
             ""},
        Case{"TypedToTheExchangeListTheBoardsTilesComeBackFirstAndCanGoToo",
             {{". . .", ". e .", ". . ."}, "DOE", ""},
             {Arrow(0, -1), Type('D'), Type('E'), TypeExchange('D')},
             {{". . .", ". e .", ". . ."}, "OE", "D"},
             ""},
        Case{"BackspaceOnTheExchangeListTakesBackItsLastTile",
             {{". . ."}, "DOG", ""},
             {TypeExchange('O'), TypeExchange('G'), kBackspaceExchange, kBackspaceExchange,
              kBackspaceExchange},
             {{". . ."}, "DGO", ""},
             ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessarix
