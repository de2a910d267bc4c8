#pragma once
// Boards and dictionaries for the computer player's tests, drawn as text.
//
// Cells, one character per square (UTF-8 rows are fine for Russian letters):
//   .  empty          #  hole (no square)
//   A  settled letter a  settled joker showing A
// Premiums, one character per square, as the board tables are drawn:
//   .  plain   d  double letter   t  triple letter   D  double word   T  triple word
//   *  star    #  hole
// A board without a premium picture is plain, holes taken from the cell picture.

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cp1251.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix::Testing {

// A random board for the generated positions of the differential tests: `minSide` to `maxSide`
// rows and columns of mostly plain squares with some holes and premiums, and one to `maxStars`
// stars (two may fall on one square).
inline BoardGrid MakeRandomEmptyBoard(std::mt19937& random, unsigned minSide, unsigned maxSide,
                                      int maxStars) {
    const unsigned rows = std::uniform_int_distribution(minSide, maxSide)(random);
    const unsigned columns = std::uniform_int_distribution(minSide, maxSide)(random);
    BoardGrid board(rows, columns);
    std::discrete_distribution<int> kind({4, 60, 6, 4, 4, 3, 0});
    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned c = 0; c < columns; ++c)
            board.SetPremium(r, c, static_cast<PremiumKind>(kind(random)));
    }
    const int stars = std::uniform_int_distribution(1, maxStars)(random);
    for (int i = 0; i < stars; ++i) {
        board.SetPremium(std::uniform_int_distribution(0u, rows - 1)(random),
                         std::uniform_int_distribution(0u, columns - 1)(random),
                         PremiumKind::Start);
    }
    return board;
}

inline std::vector<std::string> ToCp1251(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const std::string& row : rows)
        out.push_back(Utf8ToCp1251(row));
    return out;
}

inline BoardGrid MakeBoard(const std::vector<std::string>& utf8Cells, const LetterSet& letters,
                           const std::vector<std::string>& utf8Premiums = {}) {
    const std::vector<std::string> cells = ToCp1251(utf8Cells);
    const std::vector<std::string> premiums = ToCp1251(utf8Premiums);
    const unsigned rows = static_cast<unsigned>(cells.size());
    const unsigned columns = rows == 0 ? 0 : static_cast<unsigned>(cells[0].size());
    BoardGrid board(rows, columns);
    for (unsigned r = 0; r < rows; ++r) {
        for (unsigned c = 0; c < columns; ++c) {
            const char premium = premiums.empty() ? '.' : premiums[r][c];
            PremiumKind kind = PremiumKind::Plain;
            switch (premium) {
                case 'd':
                    kind = PremiumKind::DoubleLetter;
                    break;
                case 't':
                    kind = PremiumKind::TripleLetter;
                    break;
                case 'D':
                    kind = PremiumKind::DoubleWord;
                    break;
                case 'T':
                    kind = PremiumKind::TripleWord;
                    break;
                case '*':
                    kind = PremiumKind::Start;
                    break;
                case '#':
                    kind = PremiumKind::NoSquare;
                    break;
                default:
                    break;
            }
            const char cell = cells[r][c];
            if (cell == '#') kind = PremiumKind::NoSquare;
            board.SetPremium(r, c, kind);
            if (cell == '.' || cell == '#') continue;
            const int upper = letters.LetterCode(cell);
            if (upper >= 0) {
                board.SetCell(r, c, upper);
            } else {
                // A lower-case letter: a settled joker. Windows-1251 puts the small Cyrillic
                // letters 32 above the capitals, as ASCII does.
                const char big = static_cast<char>(static_cast<unsigned char>(cell) - 32);
                board.SetCell(r, c, letters.LetterCode(big) + CellStateStride);
            }
        }
    }
    return board;
}

// A rack from letters ("*" a joker), as tile codes.
inline std::vector<int> MakeRack(std::string_view utf8, const LetterSet& letters) {
    std::vector<int> rack;
    for (char c : Utf8ToCp1251(utf8))
        rack.push_back(letters.LetterCode(c));
    return rack;
}

inline Dictionary MakeDictionary(const std::vector<std::string>& utf8Words) {
    Dictionary dictionary;
    for (const std::string& word : utf8Words)
        dictionary.AddWord(Utf8ToCp1251(word));
    return dictionary;
}

}  // namespace Tessarix::Testing
