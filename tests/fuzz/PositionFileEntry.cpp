/*
 * Feeds arbitrary text to the position reader and returns a description of what went wrong, or an
 * empty string when the run is fine. The first byte picks the options, the text up to a line break
 * is a rack, and what follows is a position. A refusal that carries a message counts as fine. An
 * accepted position has its squares checked, is written back by Written, and must read again into
 * an equal board.
 */
#include "analyze/PositionFile.h"
#include "core/Cell.h"
#include "core/Cp1251.h"
#include "fuzz/FuzzEntries.h"

namespace Tessarix::Fuzz {
namespace {

// A 5 x 5 board with a hole in its top right corner and a star in the middle.
BoardGrid SmallBoard() {
    BoardGrid board(5, 5);
    board.SetPremium(0, 4, PremiumKind::NoSquare);
    board.SetPremium(2, 2, PremiumKind::Start);
    return board;
}

// The position written back in the file's own notation.
std::string Written(const BoardGrid& board, const LetterSet& letters) {
    std::string text;
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            if (column > 0) text += ' ';
            const int value = board.Cell(row, column);
            if (value == EmptyCell) {
                text += '.';
                continue;
            }
            const CellState state = StateOf(value);
            char letter = letters.Alphabet()[static_cast<std::size_t>(CellLetter(value))];
            // Capital and small letters lie 0x20 apart in Windows-1251 as in ASCII: A (0x41)
            // becomes a (0x61). A fresh joker standing for A is thus written a+.
            if (IsJokerState(state)) letter = static_cast<char>(letter + 0x20);  // small letter
            text += letter;
            if (state == CellState::Fresh || state == CellState::FreshJoker) text += '+';
            if (state == CellState::Swapped) text += '!';
        }
        text += '\n';
    }
    return Cp1251ToUtf8(text);
}

}  // namespace

std::string PositionFile(std::string_view input) {
    if (input.empty()) return {};
    // Bit 0 allows fresh tiles and bit 1 picks Russian: the character 3 (0x33) does both, 0 (0x30)
    // neither.
    const bool freshAllowed = (input[0] & 1) != 0;
    const LetterSet& letters = (input[0] & 2) != 0 ? LetterSet::Russian() : LetterSet::English();
    input.remove_prefix(1);
    const std::size_t rackEnd = input.find('\n');
    const std::string rackText(input.substr(0, rackEnd));
    // Without a line break the whole input is the rack and the position is empty.
    const std::string position(rackEnd == std::string_view::npos ? std::string_view()
                                                                 : input.substr(rackEnd + 1));

    // A refused rack does not end the run; the position is still read.
    try {
        const std::vector<int> rack = Analyze::ReadRack(rackText, letters);
        if (rack.empty() || rack.size() > 25) return "a rack of the wrong size was read";
        for (const int code : rack) {
            if (code < 0 || code > letters.JokerCode()) return "a rack tile is no tile";
        }
    } catch (const Analyze::PositionError& e) {
        if (std::string(e.what()).empty()) return "a rack error without a message";
    }

    BoardGrid board = SmallBoard();
    try {
        Analyze::ReadPosition(position, freshAllowed, letters, board);
    } catch (const Analyze::PositionError& e) {
        if (std::string(e.what()).empty()) return "a position error without a message";
        return {};
    }
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const int value = board.Cell(row, column);
            if (value == EmptyCell) continue;
            // The negative test comes first, so CellLetter is not asked about such a value. States
            // lie one stride apart, so five strides is the first value past the fifth state.
            if (value < 0 || CellLetter(value) >= letters.Length() ||
                value >= 5 * CellStateStride) {
                return "a square holds no cell value";
            }
            if (!freshAllowed && !IsSettledState(StateOf(value))) {
                return "a tile of this turn was read without being allowed";
            }
            if (board.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare)) {
                return "a tile was read onto the hole";
            }
        }
    }
    BoardGrid again = SmallBoard();
    try {
        Analyze::ReadPosition(Written(board, letters), freshAllowed, letters, again);
    } catch (const Analyze::PositionError& e) {
        // Here a refusal is a fault, since this text describes a board just accepted under the
        // same options.
        return std::string("the position written back is refused: ") + e.what();
    }
    if (again != board) return "the position written back reads differently";
    return {};
}

}  // namespace Tessarix::Fuzz
