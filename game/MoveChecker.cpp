#include "game/MoveChecker.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/WordPoints.h"
#include "dictionary/Dictionary.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

bool Occupied(const BoardGrid& grid, unsigned row, unsigned column) {
    return !grid.IsEmpty(row, column);
}

}  // namespace

MoveChecker::MoveChecker(const Board& board, const Dictionary& dictionary, const LetterSet& letters,
                         const TextTable& texts)
    : board_(board), dictionary_(dictionary), letters_(letters), texts_(texts) {}

void MoveChecker::Validate(bool firstMove) {
    anchorRow_ = -1;
    anchorColumn_ = -1;
    score_ = 0;
    // One copy for the whole check: the screen may repaint meanwhile, and every rule must judge
    // the same board.
    const BoardGrid grid = board_.Snapshot();
    if (firstMove) StartRule(grid);
    JokerRule(grid);
    ConnectivityRule(grid);
    // Only a move that passed every rule leaves its points behind.
    score_ = WordRule(grid);
}

// The first word must cover a star. With several stars covered, the last one in reading order
// becomes the anchor.
void MoveChecker::StartRule(const BoardGrid& grid) {
    bool anyTile = false;
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!Occupied(grid, row, column)) continue;
            anyTile = true;
            if (grid.Premium(row, column) == static_cast<int>(PremiumKind::Start)) {
                anchorRow_ = static_cast<int>(row);
                anchorColumn_ = static_cast<int>(column);
            }
        }
    }
    if (anyTile && anchorRow_ < 0) throw ECheck(texts_.GetText(Text::FirstWordOffStar));
}

// A joker taken back from the board by laying its letter on it must be laid again in the same
// move.
void MoveChecker::JokerRule(const BoardGrid& grid) const {
    int freshJokers = 0;
    int swapped = 0;
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!Occupied(grid, row, column)) continue;
            const CellState state = StateOf(grid.Cell(row, column));
            if (state == CellState::FreshJoker) ++freshJokers;
            if (state == CellState::Swapped) ++swapped;
        }
    }
    if (swapped > freshJokers) throw ECheck(texts_.GetText(Text::JokerMisuse));
}

// Every tile on the board, old and new, forms one edge-connected group.
void MoveChecker::ConnectivityRule(const BoardGrid& grid) {
    const unsigned rows = grid.Rows();
    const unsigned columns = grid.Columns();
    std::vector<bool> reached(static_cast<std::size_t>(rows) * columns, false);
    const auto index = [columns](unsigned row, unsigned column) {
        return static_cast<std::size_t>(row) * columns + column;
    };

    for (unsigned row = 0; row < rows && anchorRow_ < 0; ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            if (Occupied(grid, row, column)) {
                anchorRow_ = static_cast<int>(row);
                anchorColumn_ = static_cast<int>(column);
                break;
            }
        }
    }
    if (anchorRow_ >= 0) {
        std::vector<Square> pending{
            {static_cast<unsigned>(anchorRow_), static_cast<unsigned>(anchorColumn_)}};
        reached[index(pending.front().row, pending.front().column)] = true;
        while (!pending.empty()) {
            const Square square = pending.back();
            pending.pop_back();
            // Unsigned positions: one step up or left from the edge is simply outside.
            const Square neighbours[] = {{square.row - 1, square.column},
                                         {square.row + 1, square.column},
                                         {square.row, square.column - 1},
                                         {square.row, square.column + 1}};
            for (const Square& next : neighbours) {
                if (!Occupied(grid, next.row, next.column)) continue;
                if (reached[index(next.row, next.column)]) continue;
                reached[index(next.row, next.column)] = true;
                pending.push_back(next);
            }
        }
    }

    for (unsigned row = 0; row < rows; ++row) {
        for (unsigned column = 0; column < columns; ++column) {
            if (Occupied(grid, row, column) && !reached[index(row, column)]) {
                throw ECheck(texts_.GetText(Text::NotJoined));
            }
        }
    }
}

// Reads every word on the board in reading order (Down before Across where both start on one
// square), scores those holding a fresh square, rejects repeats, then looks every word up.
int MoveChecker::WordRule(const BoardGrid& grid) const {
    std::vector<std::string> words;
    int points = 0;
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!Occupied(grid, row, column)) continue;
            const bool startsDown = row == 0 || !Occupied(grid, row - 1, column);
            const bool startsAcross = column == 0 || !Occupied(grid, row, column - 1);
            for (const bool down : {true, false}) {
                if (down ? !startsDown : !startsAcross) continue;
                const std::vector<Square> word = ReadWord(grid, row, column, down);
                if (word.size() < 2) continue;
                points += WordScore(grid, word);
                std::string text = WordText(grid, word);
                if (std::find(words.begin(), words.end(), text) != words.end()) {
                    throw ECheck(WordMessage(text, Text::IsRepeat));
                }
                words.push_back(std::move(text));
            }
        }
    }

    if (words.empty() && anchorRow_ >= 0) {
        const int cell =
            grid.Cell(static_cast<unsigned>(anchorRow_), static_cast<unsigned>(anchorColumn_));
        throw ECheck(
            WordMessage(std::string(1, letters_.ShownLetter(CellLetter(cell))), Text::IsAbsent));
    }
    for (const std::string& word : words) {
        if (!dictionary_.Contains(word)) throw ECheckWord(word);
    }
    return points;
}

std::vector<MoveChecker::Square> MoveChecker::ReadWord(const BoardGrid& grid, unsigned row,
                                                       unsigned column, bool down) {
    std::vector<Square> word;
    while (Occupied(grid, row, column)) {
        word.push_back({row, column});
        if (down) {
            ++row;
        } else {
            ++column;
        }
    }
    return word;
}

std::string MoveChecker::WordText(const BoardGrid& grid, const std::vector<Square>& word) const {
    std::string text;
    for (const Square& square : word) {
        text += letters_.ShownLetter(CellLetter(grid.Cell(square.row, square.column)));
    }
    return text;
}

// A joker counts the full value of the letter it shows. Premiums count only under fresh squares,
// and under each word that holds the square.
int MoveChecker::WordScore(const BoardGrid& grid, const std::vector<Square>& word) const {
    WordPoints points;
    for (const Square& square : word) {
        const int cell = grid.Cell(square.row, square.column);
        const int value = letters_.SquareValue(cell);
        if (IsFreshState(StateOf(cell))) {
            points.AddNewTile(value, grid.Premium(square.row, square.column));
        } else {
            points.AddBoardTile(value);
        }
    }
    return points.Points();
}

std::string MoveChecker::WordMessage(const std::string& word, int ending) const {
    return texts_.GetText(Text::WordPrefix) + word + texts_.GetText(ending);
}

}  // namespace Tessarix
