/*
 * Turns board squares and tile placements into the text of a move line, and square names back into
 * indexes. DescribeMove lays the placements on a copy of the board, picks a direction, finds the
 * covered run through the first tile and spells it out square by square. ReadSquareName undoes
 * SquareName for rows 1 to 99. No state is kept between calls.
 */
#include "records/GcgText.h"

#include <algorithm>
#include <iterator>

namespace Tessarix::Gcg {
namespace {

constexpr int kLargestSide = 26;  // columns are named "A" to "Z"

// Negative indexes are caught here, before the cast to unsigned would turn -1 into a huge number.
bool Covered(const BoardGrid& grid, int row, int column) {
    return row >= 0 && column >= 0 &&
           !grid.IsEmpty(static_cast<unsigned>(row), static_cast<unsigned>(column));
}

// The run of covered squares through (row, column) in one direction: its first square and
// length.
std::pair<Square, int> RunThrough(const BoardGrid& grid, int row, int column, bool across) {
    const int dr = across ? 0 : 1;
    const int dc = across ? 1 : 0;
    int r = row;
    int c = column;
    // Going back to the run's first square before counting forward gives the same result from
    // whichever covered square of the run the search starts.
    while (Covered(grid, r - dr, c - dc)) {
        r -= dr;
        c -= dc;
    }
    int length = 0;
    while (Covered(grid, r + length * dr, c + length * dc))
        ++length;
    return {{r, c, across}, length};
}

}  // namespace

std::string SquareName(int row, int column, bool across) {
    const std::string number = std::to_string(row + 1);
    const std::string letter(1, static_cast<char>('A' + column));
    return across ? number + letter : letter + number;
}

std::optional<Square> ReadSquareName(std::string_view text) {
    if (text.size() < 2 || text.size() > 3) return std::nullopt;
    // A leading digit means across. "8d" gives the digits "8" and the letter D, so row 7, column
    // 3; "D8" gives the same square, down.
    const bool across = text[0] >= '0' && text[0] <= '9';
    const std::string_view digits = across ? text.substr(0, text.size() - 1) : text.substr(1);
    char letter = across ? text.back() : text.front();
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter >= 'A' + kLargestSide) return std::nullopt;
    // Refusing a leading zero keeps the returned row from being -1. The board's size is not known
    // here: "99Z" passes, so the caller must check the square against its board.
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    int row = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        row = row * 10 + (digit - '0');
    }
    return Square{row - 1, letter - 'A', across};
}

MoveLine DescribeMove(const BoardGrid& before, const std::vector<RecordPlacement>& placements,
                      const LetterSet& letters) {
    MoveLine line;
    if (placements.empty()) return line;
    // RunThrough counts covered squares, so the new tiles must be on the grid before it is called.
    const BoardGrid after = WithFreshTiles(before, placements);
    // The line is that of the tiles laid on empty squares: a joker taken back may lie apart.
    std::vector<RecordPlacement> laid;
    std::copy_if(placements.begin(), placements.end(), std::back_inserter(laid),
                 [](const RecordPlacement& p) { return !p.takesJoker; });
    // A move that only takes jokers back leaves `laid` empty; falling back to all placements keeps
    // front() valid.
    if (laid.empty()) laid = placements;
    const RecordPlacement& first = laid.front();
    const bool oneRow = std::all_of(laid.begin(), laid.end(),
                                    [&](const RecordPlacement& p) { return p.row == first.row; });
    const bool oneColumn = std::all_of(laid.begin(), laid.end(), [&](const RecordPlacement& p) {
        return p.column == first.column;
    });
    const auto across = RunThrough(after, first.row, first.column, true);
    const auto down = RunThrough(after, first.row, first.column, false);
    // One tile lies in both directions: the one it makes a word in, across when both.
    bool horizontal = oneRow && !oneColumn;
    if (oneRow && oneColumn) horizontal = across.second >= 2 || down.second < 2;
    // Tiles that share neither row nor column have no common line, so the longer run through the
    // first one is shown; a tie goes across.
    if (!oneRow && !oneColumn) horizontal = across.second >= down.second;
    const auto& [start, length] = horizontal ? across : down;
    line.start = start;
    int inside = 0;
    for (int i = 0; i < length; ++i) {
        const int row = start.row + (horizontal ? 0 : i);
        const int column = start.column + (horizontal ? i : 0);
        const auto placed = std::find_if(
            placements.begin(), placements.end(),
            [&](const RecordPlacement& p) { return p.row == row && p.column == column; });
        // Both a square without a placement and one where a joker is taken back become ".", but
        // only the second counts as one of the move's own tiles.
        if (placed == placements.end() || placed->takesJoker) {
            line.word += '.';
            if (placed != placements.end()) ++inside;
            continue;
        }
        ++inside;
        const char shown = letters.ShownLetter(placed->letter);
        line.word += placed->joker ? SmallLetter(shown) : shown;
    }
    // The run must have met every placement. Three tiles in the word and a joker taken back
    // elsewhere give 3 of 4, so the flag is false.
    line.inLine = inside == static_cast<int>(placements.size());
    return line;
}

// Windows-1251: the small letters are 0x20 above the capitals, in ASCII and in Cyrillic.
char SmallLetter(char capital) {
    // Right for A to Z and for the bytes 0xC0 to 0xDF: 'T' (0x54) becomes 't' (0x74). Other input
    // is shifted just the same.
    return static_cast<char>(capital + 0x20);
}

bool IsSmallLetter(char letter) {
    // Where char is signed, Cyrillic bytes are negative; as unsigned they can be compared with
    // 0xE0.
    const auto byte = static_cast<unsigned char>(letter);
    return (byte >= 'a' && byte <= 'z') || byte >= 0xE0;
}

// Needs a letter for which IsSmallLetter is true; a capital would be shifted out of its alphabet.
char CapitalLetter(char small) {
    return static_cast<char>(small - 0x20);
}

}  // namespace Tessarix::Gcg
