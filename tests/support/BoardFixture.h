#pragma once
// Small boards written as text, one token per square, one string per row:
//
//   "C A T+ ."     C and A settled, T laid this turn, the last square empty
//   "c+ a Q!"      c+ a fresh joker showing C, a a settled joker showing A, Q! a Q laid on a
//                  board joker showing Q (the joker went back to the rack)
//
//   .   empty          X   settled letter        x   settled joker
//   X+  fresh letter   x+  fresh joker           X!  swapped
//
// Blanks between tokens are optional. Letters are those of the letter set's alphabet; rows are
// UTF-8, so Russian boards are written in Cyrillic. The premium layer is one digit per square
// (the premium kinds 0..6), blanks optional; without one every square is plain.
// A malformed fixture throws std::invalid_argument, so a typo fails the test loudly.

#include <stdexcept>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cell.h"
#include "core/Cp1251.h"
#include "core/LetterSet.h"

namespace TestSupport {

namespace BoardFixtureDetail {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Lower case in ASCII and in Windows-1251 (0xE0..0xFF are the small Cyrillic letters).
inline bool IsLower(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || byte >= 0xE0;
}

inline char ToUpper(char c) {
    return static_cast<char>(static_cast<unsigned char>(c) - 0x20);
}

// The cell values of one row.
inline std::vector<int> ParseRow(const std::string& utf8, const Tessarix::LetterSet& letters) {
    using Tessarix::CellState;
    const std::string row = Tessarix::Utf8ToCp1251(utf8);
    std::vector<int> cells;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (IsBlank(row[i])) continue;
        if (row[i] == '.') {
            cells.push_back(Tessarix::EmptyCell);
            continue;
        }
        const bool joker = IsLower(row[i]);
        const int code = letters.LetterCode(joker ? ToUpper(row[i]) : row[i]);
        if (code < 0 || code >= letters.JokerCode()) {
            throw std::invalid_argument("not a letter of the alphabet in row: " + utf8);
        }
        const char suffix = i + 1 < row.size() ? row[i + 1] : ' ';
        CellState state = joker ? CellState::SettledJoker : CellState::Settled;
        if (suffix == '+') {
            state = joker ? CellState::FreshJoker : CellState::Fresh;
            ++i;
        } else if (suffix == '!') {
            if (joker) throw std::invalid_argument("a swapped square holds a letter: " + utf8);
            state = CellState::Swapped;
            ++i;
        }
        cells.push_back(Tessarix::MakeCell(code, state));
    }
    return cells;
}

inline std::vector<int> ParseDigits(const std::string& row) {
    std::vector<int> kinds;
    for (char c : row) {
        if (IsBlank(c)) continue;
        if (c < '0' || c > '6') throw std::invalid_argument("not a premium kind in row: " + row);
        kinds.push_back(c - '0');
    }
    return kinds;
}

}  // namespace BoardFixtureDetail

inline Tessarix::BoardGrid MakeBoard(const std::vector<std::string>& cells,
                                     const Tessarix::LetterSet& letters,
                                     const std::vector<std::string>& premiums = {}) {
    using namespace BoardFixtureDetail;
    if (!premiums.empty() && premiums.size() != cells.size()) {
        throw std::invalid_argument("the premium layer has another number of rows");
    }
    const auto rows = static_cast<unsigned>(cells.size());
    const auto columns =
        rows == 0 ? 0u : static_cast<unsigned>(ParseRow(cells.front(), letters).size());
    Tessarix::BoardGrid grid(rows, columns);
    for (unsigned r = 0; r < rows; ++r) {
        const std::vector<int> values = ParseRow(cells[r], letters);
        if (values.size() != columns) throw std::invalid_argument("ragged row: " + cells[r]);
        for (unsigned c = 0; c < columns; ++c)
            grid.SetCell(r, c, values[c]);
        if (premiums.empty()) continue;
        const std::vector<int> kinds = ParseDigits(premiums[r]);
        if (kinds.size() != columns) throw std::invalid_argument("ragged premiums: " + premiums[r]);
        for (unsigned c = 0; c < columns; ++c) {
            grid.SetPremium(r, c, static_cast<Tessarix::PremiumKind>(kinds[c]));
        }
    }
    return grid;
}

// The cell tokens of a grid, one string per row with blanks between tokens: the inverse of
// MakeBoard, for failure messages and for comparing boards after a move.
inline std::vector<std::string> BoardRows(const Tessarix::BoardGrid& grid,
                                          const Tessarix::LetterSet& letters) {
    using Tessarix::CellState;
    std::vector<std::string> rows;
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        std::string row;
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            if (c > 0) row += ' ';
            const int value = grid.Cell(r, c);
            if (value == Tessarix::EmptyCell) {
                row += '.';
                continue;
            }
            const CellState state = Tessarix::StateOf(value);
            char letter = letters.ShownLetter(Tessarix::CellLetter(value));
            if (Tessarix::IsJokerState(state)) letter = static_cast<char>(letter + 0x20);
            row += Tessarix::Cp1251ToUtf8(std::string(1, letter));
            if (state == CellState::Fresh || state == CellState::FreshJoker) row += '+';
            if (state == CellState::Swapped) row += '!';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace TestSupport
