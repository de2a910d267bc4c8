#pragma once
// The rules of editing a human turn: where the turn's tiles may go between the rack, the
// exchange list, the board and the hand (the tile being dragged), and what a tap or a drop there
// does. The game screen draws this state and turns the stylus into these calls; it decides
// nothing itself.
//
// Every tile of the turn is in exactly one place:
//   a rack slot, an exchange slot, the hand, a Fresh or FreshJoker square, the letter of a
//   Swapped square, or the joker waiting for its letter (the joker letter box is open).
// A Swapped square is a settled joker with its real letter laid on it: the letter is the
// player's, and the joker went to the player's tiles. Undoing the swap takes one joker of the
// player's tiles back onto the square and gives the letter back.
//
// The selection is one of those tiles, picked by a tap, that the next tap puts somewhere; it is
// named by its place: (Rack or Exchange, slot, 0) or (Board, row, column).
//
// Rules (the move itself is judged by the game when Done is pressed):
//  - a letter goes on an empty square; a joker on an empty square asks for its letter, unless it
//    is laid back on the square it was just picked up from
//  - the real letter of a settled joker laid on that joker takes the joker back into the rack
//    (the square becomes Swapped); a joker laid on a Swapped square undoes it
//  - tiles laid this turn can be picked up again; settled ones never
//  - laying a tile on the board sends the exchange list back to the rack, and a tile put on the
//    exchange list takes back every tile laid on the board: a turn is a move or an exchange
// Whatever breaks a rule changes nothing (a refused drop leaves the tile in the hand, for the
// screen to return to the rack).
//
// User-interface thread, except Tiles, Count and ExchangeList, which the game thread reads once
// the move was handed over: the two lists are kept under a lock for that.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "game/TileToken.h"

namespace Tessarix {

class Board;
class LetterSet;

enum class TileSpot : std::uint8_t { None, Rack, Exchange, Board, Hand };

struct TilePlace {
    TileSpot spot = TileSpot::None;
    int a = 0;
    int b = 0;
    bool operator==(const TilePlace&) const = default;
};

class TurnEditor {
public:
    // What an action did, for the screen to follow with its windows.
    enum class Outcome {
        Nothing,   // no tile moved
        Moved,     // tiles moved; the hand is as it was, or emptied
        PickedUp,  // a tile went into the hand: the screen starts dragging it
        AskJoker,  // a joker waits for its letter on JokerSquare(): open the joker letter box
        Refused,   // a dropped tile was not taken; it is still in the hand, from nowhere
    };

    // `letters` gives the running game's letter set whenever a letter is shown or laid.
    TurnEditor(Board& board, std::function<const LetterSet&()> letters);

    // The rack's or the exchange list's tiles in slot order; a joker is "*". Any thread.
    std::vector<TileToken> Tiles(TileSpot list) const;
    int Count(TileSpot list) const;
    // The exchange list's letters in slot order, "*" for a joker. Any thread.
    std::u16string ExchangeList() const;

    // Filling and emptying the lists (the game deals the rack and clears both between turns).
    void AddTile(TileSpot list, TileToken token);
    // Before the tile at `index`, or appended past the end.
    void InsertTile(TileSpot list, TileToken token, int index);
    // Letter 0 when there is no tile there.
    TileToken TakeTileAt(TileSpot list, int index);
    void ClearTiles(TileSpot list);

    bool HasSelection() const { return selected_.IsTile(); }
    const TileToken& Selected() const { return selected_; }
    const TilePlace& SelectedPlace() const { return selectedAt_; }
    bool IsSelected(TilePlace place) const { return HasSelection() && place == selectedAt_; }
    void ClearSelection() { selected_.letter = 0; }

    // The first rack slot holding the tile (any joker for a joker); -1 when there is none.
    int RackSlotOf(TileToken token) const;

    // The hand: the tile being dragged as shown (a joker shows "*") and where from.
    bool IsCarrying() const { return hand_.IsTile(); }
    const TileToken& Hand() const { return hand_; }
    const TilePlace& HandSource() const { return handSource_; }

    // The joker waiting for its letter, and its square.
    bool IsJokerWaiting() const { return jokerWaiting_; }
    TilePlace JokerSquare() const { return {TileSpot::Board, jokerRow_, jokerColumn_}; }
    // The letter the joker showed when it was laid ("*" from a list).
    char16_t JokerOffer() const { return jokerOffer_; }

    // A tap on a square of the board (any row and column; outside and holes count as beside
    // the squares).
    Outcome TapSquare(int row, int column);
    // A tap on the rack or the exchange list; slot -1 (or a slot without a tile) is the empty
    // part of it.
    Outcome TapList(TileSpot list, int slot);
    // The hand's tile released over a square / over the rack or the exchange list. On a list,
    // `gap` is where it was released among the tiles the list shows now (0 before the first,
    // Count() after the last): the tile takes that place, so the player orders the rack. With
    // no gap (-1) it goes back to its old slot when it came from this list, else to the end.
    Outcome DropOnSquare(int row, int column);
    Outcome DropOnList(TileSpot list, int gap = -1);
    // The hand's tile goes to the end of the rack (a drag cancelled).
    void ReturnHandToRack();
    // A dropped tile that no window took goes to the end of the rack; nothing stays selected.
    void ReturnUnclaimedTile();
    // The joker letter box's answers for JokerSquare(): the joker is laid with the letter and
    // selected there, or goes to the end of the rack, selected.
    void ChooseJokerLetter(char16_t letter);
    void CancelJoker();

    // The keyboard's cursor: a square of the board and the way typing goes from it.
    struct Cursor {
        int row = 0;
        int column = 0;
        bool down = false;  // across otherwise
        bool operator==(const Cursor&) const = default;
    };
    // On a square of the board (the middle one until the cursor is moved on this board).
    Cursor KeyCursor() const;
    // One square on, over holes; at the edge of the board it stays.
    void MoveCursor(int rows, int columns);
    void ToggleDirection();
    // A letter typed: on a settled joker showing it under the cursor, a rack tile of that letter
    // takes the joker back as a tap does; otherwise a rack tile of that letter (else a joker
    // standing for it) is laid on the first empty square from the cursor on, selected, and the
    // cursor moves on past the squares that hold tiles. Nothing for what is no letter of the game
    // or not in the rack, nor while a tile is dragged or a joker waits for its letter.
    Outcome TypeLetter(char16_t letter);
    // The letter shown on a square of the board, 0 for an empty square or none.
    char16_t SquareLetter(int row, int column) const;
    // A letter of the running game's alphabet (not the joker).
    bool IsGameLetter(char16_t letter) const;
    // The tile laid last that is still on the board goes back to the rack (a swap is undone),
    // and the cursor goes to its square.
    Outcome TakeBackLastLaid();
    // Every tile of the turn back where it was when the turn began: the board's and the
    // exchange list's tiles and the hand's go to the rack, swaps are undone.
    void ReturnAllToRack();

    // The exchange list typed: a rack tile of that letter ("*" for a joker) goes to the end of
    // the exchange list, and the tiles laid on the board go back to the rack. Nothing while a
    // tile is dragged or a joker waits for its letter, or when the rack lacks the tile.
    Outcome TypeToExchange(char16_t letter);
    // The exchange list's last tile goes to the end of the rack.
    Outcome TakeBackLastExchanged();
    // The rack's tiles in a new order drawn from `seed`; a tile selected on the rack is no longer
    // selected. Nothing while a tile is dragged or a joker waits for its letter.
    void ShuffleRack(std::uint32_t seed);
    // After the rack was dealt anew (emptied and filled): the tiles found in `order` (the rack as
    // the player left it) come first in that order, the others follow in the order dealt. Once
    // for each deal; nothing while the rack was not emptied since.
    void FollowRackOrder(const std::vector<TileToken>& order);
    // No tile of the turn is on the board, on the exchange list or in the hand, and no joker
    // waits for its letter: Done now would pass.
    bool IsEmptyTurn() const;

    // Every tile of the exchange list, in order, goes to the end of the rack.
    void ReturnExchangeToRack();
    // The tiles laid on the board go to the end of the rack (a joker as a joker), and every
    // Swapped square is undone: a joker of the player's (from the rack, else the exchange list,
    // else the hand) goes back onto it and its letter to the rack.
    void ReturnTurnTilesToRack();

private:
    std::vector<TileToken>& List(TileSpot list);
    const std::vector<TileToken>& List(TileSpot list) const;
    bool IsSquare(int row, int column) const;
    int CellAt(int row, int column) const;
    char16_t ShownLetter(int value) const;
    void Select(TileToken token, TilePlace place);
    // Removes the selected tile from its place and returns it; the selection ends.
    TileToken TakeSelected();
    void StartHand(TileToken token, TilePlace source);
    TileToken TakeHand();
    Outcome TapWithSelection(int row, int column);
    Outcome LaySelected(int row, int column);
    Outcome PickUpSquare(int row, int column);
    Outcome AskJoker(int row, int column, char16_t offer);
    // The letter laid on the settled joker: the square becomes Swapped, the joker goes to the
    // end of the rack, selected.
    void TakeBackJoker(int row, int column, int value);
    // A joker laid on the Swapped square: the square is a settled joker again, its letter goes
    // to the end of the rack, selected.
    void UndoSwap(int row, int column, int value);
    // Takes one joker of the player's out of the rack (in its slot the letter appears), the
    // exchange list or the hand, the letter going to the end of the rack then. False if none.
    bool TradeJokerFor(char16_t letter);
    // No selection names a place that no longer holds its tile.
    void DropStaleSelection();
    // A tile was laid on the square (for TakeBackLastLaid).
    void Laid(int row, int column);
    // The next square from the cursor in its direction, past holes and tiles; false at the edge.
    bool NextEmpty(int& row, int& column) const;

    Board& board_;
    std::function<const LetterSet&()> letters_;
    mutable std::mutex listMutex_;
    std::vector<TileToken> rack_;
    std::vector<TileToken> exchange_;
    TileToken selected_;
    TilePlace selectedAt_;
    TileToken hand_;
    TileToken handPicked_;  // the hand as picked up: a joker keeps its letter
    TilePlace handSource_;
    bool jokerWaiting_ = false;
    int jokerRow_ = 0;
    int jokerColumn_ = 0;
    char16_t jokerOffer_ = 0;
    Cursor cursor_;
    bool cursorPlaced_ = false;
    std::vector<TilePlace> laid_;
    bool redealt_ = false;
};

}  // namespace Tessarix
