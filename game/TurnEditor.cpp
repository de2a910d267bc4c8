/*
 * Moves the player's tiles among the rack, the exchange list, the hand and the board's cells, for
 * taps, drops and typed letters. A gesture takes the tile from its old place, puts it down in the
 * new one and reports an Outcome. Laying a tile returns the exchange list to the rack, and
 * dropping or typing a tile into that list brings the turn's laid tiles back. listMutex_ guards
 * the two lists one step at a time; the selection, the hand and the cursor change without it, so
 * edits belong on one thread.
 */
#include "game/TurnEditor.h"

#include <algorithm>
#include <random>

#include "core/Board.h"
#include "core/Cp1251.h"
#include "core/LetterSet.h"

namespace Tessarix {

namespace {

// Added to a SettledJoker cell it gives Swapped with the same letter, and subtracting it undoes
// that, so the letter under a swap needs no storage of its own.
constexpr int kSwapShift = 3 * CellStateStride;  // Swapped is SettledJoker + 3 states
constexpr TileToken kJoker{kJokerLetter, 1};

// A joker kept in a list shows "*".
TileToken Stored(TileToken token) {
    if (token.IsJoker()) token.letter = kJokerLetter;
    return token;
}

bool IsList(TileSpot spot) {
    return spot == TileSpot::Rack || spot == TileSpot::Exchange;
}

}  // namespace

TurnEditor::TurnEditor(Board& board, std::function<const LetterSet&()> letters)
    : board_(board), letters_(std::move(letters)) {}

// Takes no lock, so the caller must hold listMutex_. Any spot other than Exchange yields the rack,
// which is why callers test IsList first.
std::vector<TileToken>& TurnEditor::List(TileSpot list) {
    return list == TileSpot::Exchange ? exchange_ : rack_;
}

const std::vector<TileToken>& TurnEditor::List(TileSpot list) const {
    return list == TileSpot::Exchange ? exchange_ : rack_;
}

// The copy is made under the lock, so a caller can walk it while the lists change.
std::vector<TileToken> TurnEditor::Tiles(TileSpot list) const {
    std::lock_guard lock(listMutex_);
    return IsList(list) ? List(list) : std::vector<TileToken>{};
}

int TurnEditor::Count(TileSpot list) const {
    std::lock_guard lock(listMutex_);
    return IsList(list) ? static_cast<int>(List(list).size()) : 0;
}

std::u16string TurnEditor::ExchangeList() const {
    std::u16string letters;
    for (const TileToken& token : Tiles(TileSpot::Exchange))
        letters.push_back(token.letter);
    return letters;
}

void TurnEditor::AddTile(TileSpot list, TileToken token) {
    InsertTile(list, token, -1);
}

// A token with letter 0 is dropped silently, so the empty result of TakeTileAt can be passed
// straight in. An index outside the list appends, which is what AddTile asks for with -1. A joker
// loses its chosen letter here through Stored.
void TurnEditor::InsertTile(TileSpot list, TileToken token, int index) {
    if (!token.IsTile() || !IsList(list)) return;
    std::lock_guard lock(listMutex_);
    std::vector<TileToken>& tiles = List(list);
    if (index < 0 || index > static_cast<int>(tiles.size())) {
        tiles.push_back(Stored(token));
    } else {
        tiles.insert(tiles.begin() + index, Stored(token));
    }
}

// Later tiles move down one slot, so a caller that keeps a selection in this list has to correct
// or clear it. An index out of range gives an empty token and leaves the list alone.
TileToken TurnEditor::TakeTileAt(TileSpot list, int index) {
    if (!IsList(list)) return {};
    std::lock_guard lock(listMutex_);
    std::vector<TileToken>& tiles = List(list);
    if (index < 0 || index >= static_cast<int>(tiles.size())) return {};
    const TileToken taken = tiles[static_cast<std::size_t>(index)];
    tiles.erase(tiles.begin() + index);
    return taken;
}

void TurnEditor::ClearTiles(TileSpot list) {
    if (!IsList(list)) return;
    {
        std::lock_guard lock(listMutex_);
        // Lets the next FollowRackOrder call sort the newly dealt tiles, once.
        if (list == TileSpot::Rack) redealt_ = true;
        List(list).clear();
    }
    if (selectedAt_.spot == list) ClearSelection();
    // The rack is dealt anew for every turn.
    if (list == TileSpot::Rack) laid_.clear();
}

// A hole has exactly NoSquare and a place off the board is expected to be negative, so one
// comparison rejects both. The casts turn -1 into a very large number, so Board::Premium has to
// cope with any unsigned value.
bool TurnEditor::IsSquare(int row, int column) const {
    return board_.Premium(static_cast<unsigned>(row), static_cast<unsigned>(column)) >
           static_cast<int>(PremiumKind::NoSquare);
}

int TurnEditor::CellAt(int row, int column) const {
    return board_.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column));
}

char16_t TurnEditor::ShownLetter(int value) const {
    return ToWide(letters_().ShownLetter(CellLetter(value)));
}

void TurnEditor::Select(TileToken token, TilePlace place) {
    selected_ = token;
    selectedAt_ = place;
}

// Returns selected_ and not the tile found at the place, because a joker selected on the board
// still carries its chosen letter there, while a list holds only "*".
TileToken TurnEditor::TakeSelected() {
    if (selectedAt_.spot == TileSpot::Board) {
        board_.SetCell(static_cast<unsigned>(selectedAt_.a), static_cast<unsigned>(selectedAt_.b),
                       EmptyCell);
    } else {
        TakeTileAt(selectedAt_.spot, selectedAt_.a);
    }
    const TileToken taken = selected_;
    ClearSelection();
    return taken;
}

// Keeps two versions of the tile: hand_ shows a joker as "*", while handPicked_ keeps the letter
// it had on the board, so that DropOnSquare can lay it back unchanged.
void TurnEditor::StartHand(TileToken token, TilePlace source) {
    handPicked_ = token;
    hand_ = Stored(token);
    handSource_ = source;
}

TileToken TurnEditor::TakeHand() {
    const TileToken token = hand_;
    // Letter 0 alone empties the hand. The joker flag keeps its old value, so hand_.IsJoker()
    // means something only while a tile is carried.
    hand_.letter = 0;
    return token;
}

// A selected tile goes before picking one up. A tap outside the playable squares keeps the
// selection, but without one it sends a carried tile to the rack.
TurnEditor::Outcome TurnEditor::TapSquare(int row, int column) {
    const bool square = IsSquare(row, column);
    if (HasSelection()) return square ? TapWithSelection(row, column) : Outcome::Nothing;
    if (square) return PickUpSquare(row, column);
    if (!IsCarrying()) return Outcome::Nothing;
    ReturnHandToRack();
    return Outcome::Moved;
}

TurnEditor::Outcome TurnEditor::TapWithSelection(int row, int column) {
    const int value = CellAt(row, column);
    if (value == EmptyCell) return LaySelected(row, column);
    switch (StateOf(value)) {
        case CellState::SettledJoker:
            // Only the real letter can replace a settled joker: for a joker shown as E the
            // selected tile must be {E, 0}. The test comes before TakeSelected, so a tap that does
            // not match changes nothing.
            if (selected_.IsJoker() || selected_.letter != ShownLetter(value)) {
                return Outcome::Nothing;
            }
            TakeSelected();
            TakeBackJoker(row, column, value);
            ReturnExchangeToRack();
            return Outcome::Moved;
        case CellState::Swapped:
            // The reverse trade: a joker goes back onto the square and the real letter returns to
            // the rack.
            if (!selected_.IsJoker()) return Outcome::Nothing;
            TakeSelected();
            UndoSwap(row, column, value);
            ReturnExchangeToRack();
            return Outcome::Moved;
        case CellState::Settled:
            return Outcome::Nothing;
        // A tile laid this turn is lifted into the hand instead, and the selection is dropped on
        // the way.
        case CellState::Fresh:
        case CellState::FreshJoker:
            break;
    }
    return PickUpSquare(row, column);
}

// Taking the tile first also frees its old square when it moves across the board. A joker is not
// laid yet: AskJoker notes the square, and the joker's letter, "*" from a list or the one chosen
// earlier, becomes the offer.
TurnEditor::Outcome TurnEditor::LaySelected(int row, int column) {
    const TileToken token = TakeSelected();
    Outcome outcome = Outcome::Moved;
    if (token.IsJoker()) {
        outcome = AskJoker(row, column, token.letter);
    } else {
        board_.SetLetter(static_cast<unsigned>(row), static_cast<unsigned>(column), token.letter,
                         false, letters_());
        Select(token, {TileSpot::Board, row, column});
        Laid(row, column);
    }
    // Comes after TakeSelected, so a tile chosen from the exchange list is not both laid and
    // returned.
    ReturnExchangeToRack();
    return outcome;
}

TurnEditor::Outcome TurnEditor::PickUpSquare(int row, int column) {
    // A tile still in the hand goes to the rack first.
    ReturnHandToRack();
    const int value = CellAt(row, column);
    if (value == EmptyCell) return Outcome::Nothing;
    const CellState state = StateOf(value);
    // Settled and swapped squares cannot be lifted; a swap is undone by putting a joker on it.
    if (state != CellState::Fresh && state != CellState::FreshJoker) return Outcome::Nothing;
    const TileToken token{ShownLetter(value),
                          static_cast<std::uint8_t>(state == CellState::FreshJoker ? 1 : 0)};
    board_.SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column), EmptyCell);
    ClearSelection();
    StartHand(token, {TileSpot::Board, row, column});
    return Outcome::PickedUp;
}

// Until ChooseJokerLetter or CancelJoker runs, the joker is in no list, not in the hand and not on
// the board. Only these fields remember it, so one of the two calls must follow or the tile is
// lost.
TurnEditor::Outcome TurnEditor::AskJoker(int row, int column, char16_t offer) {
    jokerWaiting_ = true;
    jokerRow_ = row;
    jokerColumn_ = column;
    jokerOffer_ = offer;
    return Outcome::AskJoker;
}

TurnEditor::Outcome TurnEditor::TapList(TileSpot list, int slot) {
    if (!IsList(list)) return Outcome::Nothing;
    const bool tileAtSlot = slot >= 0 && slot < Count(list);
    if (HasSelection()) {
        if (!tileAtSlot) {
            // The selected tile comes to the end of this list and stays selected.
            const TileToken token = Stored(TakeSelected());
            AddTile(list, token);
            // Counted after adding, because TakeSelected shortens the list when the tile came from
            // it: slot 2 of 7 rack tiles becomes slot 6.
            Select(token, {list, Count(list) - 1, 0});
            if (list == TileSpot::Exchange) ReturnTurnTilesToRack();
            return Outcome::Moved;
        }
        ClearSelection();
    }
    Outcome outcome = Outcome::Nothing;
    if (IsCarrying()) {
        // Adding at the end leaves the earlier slots alone, so slot still names the tapped tile
        // below.
        AddTile(list, TakeHand());
        outcome = Outcome::Moved;
    }
    if (!tileAtSlot) return outcome;
    StartHand(TakeTileAt(list, slot), {list, slot, 0});
    return Outcome::PickedUp;
}

TurnEditor::Outcome TurnEditor::DropOnSquare(int row, int column) {
    if (!IsCarrying() || !IsSquare(row, column)) return Outcome::Refused;
    const int value = CellAt(row, column);
    // Settled is only a filler for an empty cell; value is compared with EmptyCell before the
    // state decides anything.
    const CellState state = value == EmptyCell ? CellState::Settled : StateOf(value);
    // The refusals up to here come before TakeHand, so the hand keeps its tile, its source and a
    // joker's earlier letter.
    if (value != EmptyCell && state != CellState::SettledJoker && state != CellState::Swapped) {
        return Outcome::Refused;
    }
    const TileToken tile = TakeHand();
    const TilePlace here{TileSpot::Board, row, column};
    Outcome outcome = Outcome::Refused;
    if (value == EmptyCell) {
        ReturnExchangeToRack();
        outcome = Outcome::Moved;
        if (!tile.IsJoker()) {
            board_.SetLetter(static_cast<unsigned>(row), static_cast<unsigned>(column), tile.letter,
                             false, letters_());
            Select(tile, here);
            Laid(row, column);
        } else if (handSource_ == here) {
            // Laid back where it was picked up: it keeps its letter, no box.
            board_.SetLetter(static_cast<unsigned>(row), static_cast<unsigned>(column),
                             handPicked_.letter, true, letters_());
            Select(handPicked_, here);
            Laid(row, column);
        } else {
            outcome = AskJoker(row, column, tile.letter);
        }
    } else if (state == CellState::SettledJoker) {
        if (!tile.IsJoker() && tile.letter == ShownLetter(value)) {
            ReturnExchangeToRack();
            TakeBackJoker(row, column, value);
            outcome = Outcome::Moved;
        }
    } else if (tile.IsJoker()) {
        ReturnExchangeToRack();
        UndoSwap(row, column, value);
        outcome = Outcome::Moved;
    }
    // The tile did not fit the swap, so it goes back into the hand, now with a blank source and,
    // for a joker, without its earlier letter.
    if (outcome == Outcome::Refused) StartHand(tile, {});
    return outcome;
}

// A gap of 0 or more is an insertion point, cut to the list's length: gap 9 in a rack of 5 gives
// slot 5, the end. A negative gap names no place. The selection is set before the tile goes in,
// while Count still equals the slot that an added tile will get.
TurnEditor::Outcome TurnEditor::DropOnList(TileSpot list, int gap) {
    if (!IsList(list)) return Outcome::Refused;
    const TileToken token = TakeHand();
    if (!token.IsTile()) return Outcome::Nothing;
    if (gap >= 0) {
        const int place = std::min(gap, Count(list));
        Select(Stored(token), {list, place, 0});
        InsertTile(list, token, place);
    } else if (handSource_.spot == list) {
        // Back to the slot it came from, not to the end.
        Select(Stored(token), {list, handSource_.a, 0});
        InsertTile(list, token, handSource_.a);
    } else {
        Select(Stored(token), {list, Count(list), 0});
        AddTile(list, token);
    }
    if (list == TileSpot::Exchange) ReturnTurnTilesToRack();
    return Outcome::Moved;
}

// A rack selection is a slot number and would point at another tile after the shuffle, so it is
// dropped; a selection elsewhere stays.
void TurnEditor::ShuffleRack(std::uint32_t seed) {
    if (IsCarrying() || jokerWaiting_) return;
    {
        std::lock_guard lock(listMutex_);
        std::mt19937 random(seed);
        std::shuffle(rack_.begin(), rack_.end(), random);
    }
    if (HasSelection() && selectedAt_.spot == TileSpot::Rack) ClearSelection();
}

// Works once after each ClearTiles of the rack, so later calls cannot undo the player's own
// arrangement. Each wanted tile uses up one equal dealt tile, wanted tiles that were not dealt are
// skipped, and the rest follow in dealt order: order A B C with dealt C D A gives A C D.
void TurnEditor::FollowRackOrder(const std::vector<TileToken>& order) {
    std::lock_guard lock(listMutex_);
    if (!redealt_) return;
    redealt_ = false;
    std::vector<TileToken> dealt = rack_;
    std::vector<TileToken> ordered;
    for (const TileToken& tile : order) {
        const auto found = std::find(dealt.begin(), dealt.end(), tile);
        if (found == dealt.end()) continue;
        ordered.push_back(*found);
        dealt.erase(found);
    }
    ordered.insert(ordered.end(), dealt.begin(), dealt.end());
    rack_ = std::move(ordered);
}

// Tiles in the hand, in the exchange list or waiting for a joker letter leave no mark on the
// board, so they are tested before the cells are searched.
bool TurnEditor::IsEmptyTurn() const {
    if (IsCarrying() || jokerWaiting_ || Count(TileSpot::Exchange) > 0) return false;
    const BoardGrid grid = board_.Snapshot();
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (value != EmptyCell && !IsSettledState(StateOf(value))) return false;
        }
    }
    return true;
}

void TurnEditor::ReturnHandToRack() {
    if (IsCarrying()) AddTile(TileSpot::Rack, TakeHand());
}

// With nothing in the hand the selection is left alone.
void TurnEditor::ReturnUnclaimedTile() {
    if (!IsCarrying()) return;
    ReturnHandToRack();
    ClearSelection();
}

void TurnEditor::ChooseJokerLetter(char16_t letter) {
    // A late or repeated answer finds no joker waiting and must not lay another one.
    if (!jokerWaiting_) return;
    jokerWaiting_ = false;
    board_.SetLetter(static_cast<unsigned>(jokerRow_), static_cast<unsigned>(jokerColumn_), letter,
                     true, letters_());
    Select(TileToken{letter, 1}, JokerSquare());
    Laid(jokerRow_, jokerColumn_);
}

void TurnEditor::CancelJoker() {
    if (!jokerWaiting_) return;
    jokerWaiting_ = false;
    board_.SetCell(static_cast<unsigned>(jokerRow_), static_cast<unsigned>(jokerColumn_),
                   EmptyCell);
    // Selected before it is added, so the rack's count is still the slot the joker will get.
    Select(kJoker, {TileSpot::Rack, Count(TileSpot::Rack), 0});
    AddTile(TileSpot::Rack, kJoker);
}

// The cell must be a SettledJoker, and the caller must already have taken the matching real letter
// from the player, or a tile would appear from nowhere. The square counts as laid, so that
// TakeBackLastLaid can undo the swap.
void TurnEditor::TakeBackJoker(int row, int column, int value) {
    board_.SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column), value + kSwapShift);
    AddTile(TileSpot::Rack, kJoker);
    Select(kJoker, {TileSpot::Rack, Count(TileSpot::Rack) - 1, 0});
    Laid(row, column);
}

// The mirror of TakeBackJoker: the caller must already have taken a joker from the player. The
// square may stay in laid_, where TakeBackLastLaid skips it because its state is SettledJoker
// again.
void TurnEditor::UndoSwap(int row, int column, int value) {
    const TileToken letter{ShownLetter(value), 0};
    AddTile(TileSpot::Rack, letter);
    Select(letter, {TileSpot::Rack, Count(TileSpot::Rack) - 1, 0});
    board_.SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column), value - kSwapShift);
}

void TurnEditor::ReturnExchangeToRack() {
    std::vector<TileToken> tokens;
    int rackCount = 0;
    {
        std::lock_guard lock(listMutex_);
        tokens.swap(exchange_);
        // The old rack size is how far the returned tiles move: with 5 rack tiles, exchange slot 1
        // becomes rack slot 6.
        rackCount = static_cast<int>(rack_.size());
        rack_.insert(rack_.end(), tokens.begin(), tokens.end());
    }
    // A selected tile of the list is selected where it went.
    if (selectedAt_.spot == TileSpot::Exchange) {
        selectedAt_ = {TileSpot::Rack, rackCount + selectedAt_.a, 0};
    }
}

// Gives up one of the player's jokers for the real letter of a swapped square, looking in the
// rack, then the exchange list, then the hand. In the rack the letter takes the joker's own slot,
// so no other tile moves, but a selection of that joker goes stale and the caller has to run
// DropStaleSelection. On false nothing has changed and the swap must stay on the board.
bool TurnEditor::TradeJokerFor(char16_t letter) {
    {
        std::lock_guard lock(listMutex_);
        const auto joker = std::find_if(rack_.begin(), rack_.end(),
                                        [](const TileToken& token) { return token.IsJoker(); });
        if (joker != rack_.end()) {
            *joker = TileToken{letter, 0};
            return true;
        }
    }
    const std::vector<TileToken> exchange = Tiles(TileSpot::Exchange);
    const auto joker = std::find_if(exchange.begin(), exchange.end(),
                                    [](const TileToken& token) { return token.IsJoker(); });
    if (joker != exchange.end()) {
        const int slot = static_cast<int>(joker - exchange.begin());
        TakeTileAt(TileSpot::Exchange, slot);
        // The tiles behind the joker have moved down: with the joker at slot 1, a selection at
        // slot 3 becomes slot 2.
        if (selectedAt_.spot == TileSpot::Exchange) {
            if (selectedAt_.a == slot) ClearSelection();
            if (selectedAt_.a > slot) --selectedAt_.a;
        }
        AddTile(TileSpot::Rack, TileToken{letter, 0});
        return true;
    }
    if (IsCarrying() && hand_.IsJoker()) {
        TakeHand();
        AddTile(TileSpot::Rack, TileToken{letter, 0});
        return true;
    }
    return false;
}

// Both passes read one snapshot while writing to the live board; the first pass leaves Swapped
// cells alone, so their snapshot values still hold in the second. With an E swapped in for a joker
// and that joker laid elsewhere, the first pass brings the joker to the rack and the second turns
// it into the E and restores the settled joker.
void TurnEditor::ReturnTurnTilesToRack() {
    const BoardGrid grid = board_.Snapshot();
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (grid.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare) ||
                value == EmptyCell) {
                continue;
            }
            const CellState state = StateOf(value);
            if (state != CellState::Fresh && state != CellState::FreshJoker) continue;
            AddTile(TileSpot::Rack,
                    TileToken{ShownLetter(value),
                              static_cast<std::uint8_t>(state == CellState::FreshJoker ? 1 : 0)});
            board_.SetCell(row, column, EmptyCell);
        }
    }
    // Only now, with the jokers laid this turn back among the player's tiles, can every swap
    // find a joker to take back. One that finds none (the last joker waits in the letter box)
    // stays as it is, so that no tile is lost.
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (grid.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare) ||
                value == EmptyCell || StateOf(value) != CellState::Swapped) {
                continue;
            }
            if (TradeJokerFor(ShownLetter(value))) board_.SetCell(row, column, value - kSwapShift);
        }
    }
    // A board selection may name a square just emptied, and a list selection may name a joker just
    // traded away.
    if (selectedAt_.spot == TileSpot::Board) ClearSelection();
    DropStaleSelection();
}

// A list selection holds only while its slot exists and still contains an equal tile. Stored is
// needed for the comparison because lists keep jokers as "*".
void TurnEditor::DropStaleSelection() {
    if (!HasSelection() || !IsList(selectedAt_.spot)) return;
    const std::vector<TileToken> tiles = Tiles(selectedAt_.spot);
    const bool holds = selectedAt_.a >= 0 && selectedAt_.a < static_cast<int>(tiles.size()) &&
                       tiles[static_cast<std::size_t>(selectedAt_.a)] == Stored(selected_);
    if (!holds) ClearSelection();
}

// Erasing first keeps a square in the list once, at its latest place, so that undoing goes from
// the newest tile back.
void TurnEditor::Laid(int row, int column) {
    const TilePlace square{TileSpot::Board, row, column};
    std::erase(laid_, square);
    laid_.push_back(square);
}

// Finds the first equal tile, or gives -1. A joker with any letter matches a "*" in the rack, but
// a real letter never matches a joker, since the flags differ.
int TurnEditor::RackSlotOf(TileToken token) const {
    const std::vector<TileToken> rack = Tiles(TileSpot::Rack);
    const auto found = std::find(rack.begin(), rack.end(), Stored(token));
    return found == rack.end() ? -1 : static_cast<int>(found - rack.begin());
}

// Falls back to the middle while no cursor has been placed or when the stored one lies outside the
// present board: 15 rows give row 7, counted from 0. The direction is kept, and nothing is stored
// here.
TurnEditor::Cursor TurnEditor::KeyCursor() const {
    Cursor cursor = cursor_;
    const auto rows = static_cast<int>(board_.Rows());
    const auto columns = static_cast<int>(board_.Columns());
    if (!cursorPlaced_ || cursor.row >= rows || cursor.column >= columns) {
        cursor.row = rows / 2;
        cursor.column = columns / 2;
    }
    return cursor;
}

// The step repeats until it leaves the hole, so a step of 0, 0 has to skip the loop or it would
// never end. cursor_ is written only once a playable square is found.
void TurnEditor::MoveCursor(int rows, int columns) {
    const Cursor cursor = KeyCursor();
    int row = cursor.row + rows;
    int column = cursor.column + columns;
    // Over holes; a step that leaves the board changes nothing.
    while ((rows != 0 || columns != 0) &&
           board_.Premium(static_cast<unsigned>(row), static_cast<unsigned>(column)) ==
               static_cast<int>(PremiumKind::NoSquare)) {
        row += rows;
        column += columns;
    }
    if (!IsSquare(row, column)) return;
    cursor_ = {row, column, cursor.down};
    cursorPlaced_ = true;
}

// Stores the position as well, so a cursor that was only the default middle becomes a placed one.
void TurnEditor::ToggleDirection() {
    cursor_ = KeyCursor();
    cursor_.down = !cursor_.down;
    cursorPlaced_ = true;
}

// Starts one step past the given square and passes over holes and occupied squares. A negative
// premium, meaning the board's edge, ends the search, and row and column are then left unchanged.
bool TurnEditor::NextEmpty(int& row, int& column) const {
    const bool down = KeyCursor().down;
    int r = row;
    int c = column;
    while (true) {
        r += down ? 1 : 0;
        c += down ? 0 : 1;
        const int premium = board_.Premium(static_cast<unsigned>(r), static_cast<unsigned>(c));
        if (premium < 0) return false;
        if (premium > static_cast<int>(PremiumKind::NoSquare) && CellAt(r, c) == EmptyCell) {
            row = r;
            column = c;
            return true;
        }
    }
}

// Typing the joker sign exchanges a joker; otherwise the letter must belong to the game's set.
TurnEditor::Outcome TurnEditor::TypeToExchange(char16_t letter) {
    if (IsCarrying() || jokerWaiting_) return Outcome::Nothing;
    const TileToken token = letter == kJokerLetter ? kJoker : TileToken{letter, 0};
    if (!token.IsJoker() && !IsGameLetter(letter)) return Outcome::Nothing;
    // The board's tiles first, so that a letter laid there can be exchanged too.
    const bool onBoard = !laid_.empty();
    ClearSelection();
    ReturnTurnTilesToRack();
    const int slot = RackSlotOf(token);
    // Without a matching tile the laid tiles have still gone back to the rack, so the caller is
    // told of a change if any square was noted as laid.
    if (slot < 0) return onBoard ? Outcome::Moved : Outcome::Nothing;
    AddTile(TileSpot::Exchange, TakeTileAt(TileSpot::Rack, slot));
    return Outcome::Moved;
}

TurnEditor::Outcome TurnEditor::TakeBackLastExchanged() {
    const int count = Count(TileSpot::Exchange);
    if (count == 0 || IsCarrying() || jokerWaiting_) return Outcome::Nothing;
    ClearSelection();
    // The last slot holds the tile added most recently, as typed letters go to the end of the
    // list.
    AddTile(TileSpot::Rack, TakeTileAt(TileSpot::Exchange, count - 1));
    return Outcome::Moved;
}

char16_t TurnEditor::SquareLetter(int row, int column) const {
    if (!IsSquare(row, column)) return 0;
    const int value = CellAt(row, column);
    return value == EmptyCell ? 0 : ShownLetter(value);
}

// Codes from 0 up to the joker's code are real letters; a negative code means the letter is not in
// the set, and the joker itself is excluded.
bool TurnEditor::IsGameLetter(char16_t letter) const {
    const int code = letters_().LetterCode(ToNarrow(letter));
    return code >= 0 && code < letters_().JokerCode();
}

// Either trades a real letter for the settled joker under the cursor or lays a tile on the
// cursor's square, or on the next empty one if that is taken. The tile and the square are both
// found before anything is changed, so Nothing leaves the turn as it was.
TurnEditor::Outcome TurnEditor::TypeLetter(char16_t letter) {
    if (!IsGameLetter(letter) || IsCarrying() || jokerWaiting_) return Outcome::Nothing;
    const Cursor cursor = KeyCursor();
    int row = cursor.row;
    int column = cursor.column;
    const int value = CellAt(row, column);
    const TileToken typed{letter, 0};
    if (value != EmptyCell && StateOf(value) == CellState::SettledJoker &&
        ShownLetter(value) == letter) {
        // Only the real tile will do here; without it the letter is not laid further on with a
        // joker instead.
        const int slot = RackSlotOf(typed);
        if (slot < 0) return Outcome::Nothing;
        ClearSelection();
        TakeTileAt(TileSpot::Rack, slot);
        TakeBackJoker(row, column, value);
        ReturnExchangeToRack();
    } else {
        if ((value != EmptyCell || !IsSquare(row, column)) && !NextEmpty(row, column)) {
            return Outcome::Nothing;
        }
        int slot = RackSlotOf(typed);
        // A real tile is preferred, and a joker serves only when the rack has none. It needs no
        // letter box, because the typed letter is its letter.
        const bool joker = slot < 0;
        if (joker) slot = RackSlotOf(kJoker);
        if (slot < 0) return Outcome::Nothing;
        ClearSelection();
        TakeTileAt(TileSpot::Rack, slot);
        board_.SetLetter(static_cast<unsigned>(row), static_cast<unsigned>(column), letter, joker,
                         letters_());
        Select(TileToken{letter, static_cast<std::uint8_t>(joker ? 1 : 0)},
               {TileSpot::Board, row, column});
        Laid(row, column);
        ReturnExchangeToRack();
    }
    // The cursor first stands on the square just used, then moves on if an empty one follows.
    // Typing across at column 7 with column 8 occupied leaves it at column 9; at the edge it stays
    // on the used square.
    cursor_ = {row, column, cursor.down};
    cursorPlaced_ = true;
    if (NextEmpty(row, column)) cursor_ = {row, column, cursor.down};
    return Outcome::Moved;
}

// Undoes one square per call, newest first, so a joker won by a swap and then laid is back in the
// rack before that swap is reached.
TurnEditor::Outcome TurnEditor::TakeBackLastLaid() {
    if (IsCarrying() || jokerWaiting_) return Outcome::Nothing;
    while (!laid_.empty()) {
        const TilePlace square = laid_.back();
        laid_.pop_back();
        const int value = CellAt(square.a, square.b);
        // Entries go stale when a tile is lifted or returned in another way, so an empty or
        // settled square is skipped and the next older one is tried.
        if (value == EmptyCell) continue;
        const CellState state = StateOf(value);
        const auto row = static_cast<unsigned>(square.a);
        const auto column = static_cast<unsigned>(square.b);
        if (state == CellState::Fresh || state == CellState::FreshJoker) {
            ClearSelection();
            AddTile(TileSpot::Rack,
                    TileToken{ShownLetter(value),
                              static_cast<std::uint8_t>(state == CellState::FreshJoker ? 1 : 0)});
            board_.SetCell(row, column, EmptyCell);
        } else if (state == CellState::Swapped && TradeJokerFor(ShownLetter(value))) {
            board_.SetCell(row, column, value - kSwapShift);
            DropStaleSelection();
        } else {
            continue;
        }
        // The cursor returns to the freed square, so the next typed letter lands there.
        cursor_ = {square.a, square.b, KeyCursor().down};
        cursorPlaced_ = true;
        return Outcome::Moved;
    }
    return Outcome::Nothing;
}

// The hand goes first, so that a carried joker is already in the rack when swapped squares look
// for one. A joker still waiting for its letter is not touched here.
void TurnEditor::ReturnAllToRack() {
    ReturnHandToRack();
    ReturnTurnTilesToRack();
    ReturnExchangeToRack();
    ClearSelection();
    laid_.clear();
}

}  // namespace Tessarix
