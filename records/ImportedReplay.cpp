/*
 * Plays an imported game forward and keeps a full position per step: the result has one entry more
 * than the game has turns, and entry i + 1 is the state after turn i. A position starts as a copy
 * of the one before, is changed by the turn and then gets its totals and surplus letters. A stack
 * of the moves still on the board lets a withdrawal undo the last one. Moves that do not fit the
 * board and withdrawals without a matching move throw, while unknown words and surplus tiles are
 * only noted.
 */
#include "records/ImportedReplay.h"

#include <algorithm>

#include "dictionary/Dictionary.h"

namespace Tessarix {
namespace {

constexpr int kStandardBag = 1;

[[noreturn]] void Fail(const ImportedTurn& turn, const std::string& what) {
    throw ERecord("line " + std::to_string(turn.line) + ": " + what);
}

// The move's squares must be on the board: new tiles on empty ones, "." on covered ones.
void CheckSquares(const ImportedTurn& turn, const BoardGrid& board) {
    for (int i = 0; i < turn.length; ++i) {
        const int row = turn.row + (turn.across ? 0 : i);
        const int column = turn.column + (turn.across ? i : 0);
        // Negative indexes are tested before the casts to unsigned. A hole in the board, with a
        // premium of NoSquare or lower, counts as off the board.
        if (row < 0 || column < 0 ||
            board.Premium(static_cast<unsigned>(row), static_cast<unsigned>(column)) <=
                static_cast<int>(PremiumKind::NoSquare)) {
            Fail(turn, "the move runs off the board");
        }
        const bool laid = std::any_of(
            turn.placements.begin(), turn.placements.end(),
            [&](const RecordPlacement& p) { return p.row == row && p.column == column; });
        const bool covered =
            !board.IsEmpty(static_cast<unsigned>(row), static_cast<unsigned>(column));
        // For "RE.AINS" the third square has to be covered and the other six empty. A tile laid on
        // a board joker is therefore refused too.
        if (laid && covered) Fail(turn, "the move lays a tile on a covered square");
        if (!laid && !covered) Fail(turn, "the move runs through an empty square");
    }
}

void Lay(BoardGrid& board, const std::vector<RecordPlacement>& placements, int factor) {
    for (const RecordPlacement& p : placements) {
        const TilePlacement tile = ToTilePlacement(p);
        // A factor of zero or less clears the squares. That brings back the earlier board, since
        // CheckSquares let the move onto empty squares only.
        board.SetCell(static_cast<unsigned>(tile.row), static_cast<unsigned>(tile.column),
                      factor > 0 ? tile.cellValue : EmptyCell);
    }
}

std::string BeyondBag(const BoardGrid& board, const LetterSet& letters) {
    std::vector<int> counts(static_cast<std::size_t>(letters.TileKinds()), 0);
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column) {
            const int cell = board.Cell(row, column);
            if (cell == EmptyCell) continue;
            // A joker on the board uses up a joker of the bag, not the letter it shows.
            const int code = IsJokerState(StateOf(cell)) ? letters.JokerCode() : CellLetter(cell);
            ++counts[static_cast<std::size_t>(code)];
        }
    }
    std::string beyond;
    const std::vector<int>& bag = letters.TileCounts(kStandardBag);
    for (std::size_t code = 0; code < counts.size(); ++code) {
        // A letter is listed once however many are over: 4 on the board against 2 in the bag add
        // one character.
        if (counts[code] > bag[code]) beyond += letters.ShownLetter(static_cast<int>(code));
    }
    return beyond;
}

}  // namespace

std::vector<ImportedPosition> ReplayImported(const ImportedGame& game, BoardGrid table,
                                             const Dictionary& dictionary) {
    const LetterSet& letters = LettersOf(game.language);
    std::vector<ImportedPosition> positions(1);
    positions.front().board = std::move(table);
    // The moves on the board, by turn, for a withdrawal to take back.
    std::vector<std::pair<const ImportedTurn*, int>> moves;
    for (const ImportedTurn& turn : game.turns) {
        // The copy carries over board, racks, totals and firstMove; what belongs to a single turn
        // is cleared below.
        ImportedPosition next = positions.back();
        next.words.clear();
        next.unknownWords.clear();
        next.ourScore = 0;
        ++next.turn;
        const int seat = turn.seat - 1;
        // When the file gives no rack, the seat's last known one stays.
        if (!turn.rack.empty()) next.racks[seat] = turn.rack;
        next.fileTotals[seat] = turn.fileTotal;
        if (turn.kind == ImportedKind::Move) {
            // The order matters: CheckSquares must pass before anything is laid, and MoveWords
            // gets the board without the new tiles, so Lay follows it.
            CheckSquares(turn, next.board);
            next.words = MoveWords(next.board, turn.placements, letters);
            for (const RecordWord& word : next.words) {
                next.ourScore += word.points;
                if (!dictionary.Contains(word.text)) next.unknownWords.push_back(word.text);
            }
            Lay(next.board, turn.placements, 1);
            next.firstMove = false;
            // The points are kept with the move so that a withdrawal can subtract them. The
            // pointer stays valid because the turns of `game` are not changed here.
            moves.emplace_back(&turn, next.ourScore);
        } else if (turn.kind == ImportedKind::Withdrawn) {
            // Only the top of the stack can be withdrawn, and only by its own seat: once Bob has
            // moved after Ann, Ann's move can no longer be taken back.
            if (moves.empty() || moves.back().first->seat != turn.seat) {
                Fail(turn, "withdraws a move the player did not just make");
            }
            Lay(next.board, moves.back().first->placements, -1);
            // A move of 24 points gives -24 here, so the total returns to what it was. With no
            // move left on the board, the next one counts as the first again.
            next.ourScore = -moves.back().second;
            moves.pop_back();
            next.firstMove = moves.empty();
        }
        // The other kinds of turn arrive with a score of 0, so only moves and withdrawals change
        // our totals.
        next.ourTotals[seat] += next.ourScore;
        next.beyondBag = BeyondBag(next.board, letters);
        positions.push_back(std::move(next));
    }
    return positions;
}

}  // namespace Tessarix
