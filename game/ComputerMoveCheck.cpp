/*
 * Lays the computer's move on a trial copy of the board and returns the first reason against it,
 * or an empty text. Each tile is checked for its square, its letter and its cover in the rack, and
 * is laid on the way, so that later tiles meet the earlier ones. Only when all tiles pass does
 * MoveChecker judge the resulting board; its exceptions become the returned text, turned from
 * Windows-1251 into UTF-8.
 */
#include "game/ComputerMoveCheck.h"

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "game/MoveChecker.h"

namespace Tessarix {

std::string ComputerMoveRefusal(const Board& board, const Dictionary& dictionary,
                                const LetterSet& letters, const TextTable& texts,
                                const std::vector<TilePlacement>& move,
                                const std::vector<int>& rack, bool firstMove) {
    BoardGrid grid = board.Snapshot();
    std::vector<int> left(static_cast<std::size_t>(letters.TileKinds()), 0);
    for (const int code : rack) {
        if (code >= 0 && code < letters.TileKinds()) ++left[code];
    }
    const int joker = letters.JokerCode();
    int freed = 0;  // board jokers taken back by this move
    for (const TilePlacement& tile : move) {
        const unsigned row = static_cast<unsigned>(tile.row);
        const unsigned column = static_cast<unsigned>(tile.column);
        if (tile.row < 0 || tile.column < 0 || row >= grid.Rows() || column >= grid.Columns() ||
            grid.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare)) {
            return "a tile off the board";
        }
        const bool laysJoker = tile.cellValue >= CellStateStride;
        const int letter = CellLetter(tile.cellValue);
        if (letter < 0 || letter >= letters.Length()) return "no letter";
        const int cell = grid.Cell(row, column);
        // This also refuses two tiles of one move on the same square, since the first already
        // stands there as a fresh or swapped cell.
        if (cell != EmptyCell) {
            // Only the real letter of a board joker may go on it, and it frees that joker.
            if (laysJoker || StateOf(cell) != CellState::SettledJoker ||
                CellLetter(cell) != letter) {
                return "a tile on a taken square";
            }
            ++freed;
            grid.SetCell(row, column, MakeCell(letter, CellState::Swapped));
        } else if (laysJoker) {
            grid.SetCell(row, column, MakeCell(letter, CellState::FreshJoker));
        } else {
            grid.SetCell(row, column, MakeCell(letter, CellState::Fresh));
        }
        const int from = laysJoker ? joker : letter;
        // A joker freed earlier in the list is spent before one from the rack, while the letter
        // that freed it is itself taken from the rack.
        if (laysJoker && freed > 0) {
            --freed;
        } else if (--left[from] < 0) {
            // With one such tile on the rack, its first use leaves 0 and its second gives -1,
            // which ends here.
            return "a tile the rack does not hold";
        }
    }
    Board laid;
    laid.Assign(std::move(grid));
    try {
        MoveChecker(laid, dictionary, letters, texts).Validate(firstMove);
    } catch (const ECheckWord& e) {
        return "the word " + Cp1251ToUtf8(e.Message()) + " is not in the dictionary";
    } catch (const Exception& e) {
        return Cp1251ToUtf8(e.Message());
    }
    return {};
}

}  // namespace Tessarix
