#pragma once
// What a board square is and what it holds.
//
// A cell value is -1 for an empty square, otherwise letter code + 34 x state:
//   16 = Q settled, 50 = Q settled joker, 84 = Q fresh, 118 = Q fresh joker, 152 = Q swapped.
// States 2..4 exist only during a human turn; committing a move turns them into 0 and 1.

namespace Tessarix {

constexpr int CellStateStride = 34;
constexpr int EmptyCell = -1;

enum class CellState : int {
    Settled = 0,
    SettledJoker = 1,
    Fresh = 2,
    FreshJoker = 3,
    Swapped = 4
};

enum class PremiumKind : int {
    NoSquare = 0,  // a hole: never drawn, never takes a tile, ends a line for the search
    Plain = 1,
    DoubleLetter = 2,
    TripleLetter = 3,
    DoubleWord = 4,
    TripleWord = 5,
    Start = 6,  // the star: the first word must cover one
};

// The state is a truncating quotient, so an empty cell (-1) reads as Settled; callers that
// care test for EmptyCell first.
constexpr CellState StateOf(int value) {
    return static_cast<CellState>(value / CellStateStride);
}
constexpr int CellLetter(int value) {
    return value % CellStateStride;
}
constexpr int MakeCell(int letter, CellState state) {
    return letter + CellStateStride * static_cast<int>(state);
}

constexpr bool IsJokerState(CellState s) {
    return s == CellState::SettledJoker || s == CellState::FreshJoker;
}
constexpr bool IsSettledState(CellState s) {
    return s == CellState::Settled || s == CellState::SettledJoker;
}
constexpr bool IsFreshState(CellState s) {
    return s == CellState::Fresh || s == CellState::FreshJoker || s == CellState::Swapped;
}

// One tile of a move: the value the square holds once the move is committed (letter code for a
// letter, letter code + 34 for a joker), and where it goes.
struct TilePlacement {
    int cellValue = EmptyCell;
    int row = 0;
    int column = 0;
    bool operator==(const TilePlacement&) const = default;
};

}  // namespace Tessarix
