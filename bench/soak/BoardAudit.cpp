/*
 * Reads a board as it stands and reports each broken rule as a sentence. CheckBoard first walks
 * the squares, then floods from the first tile to find tiles lying apart, then looks up the words
 * that BoardWords collects. The words come last because a run can only be read once every tile is
 * known to show a valid letter.
 */
#include "soak/BoardAudit.h"

#include <set>

#include "core/Cell.h"
#include "dictionary/Dictionary.h"

namespace Tessarix::Soak {
namespace {

// A row or column may have wrapped below 0 to a huge unsigned value; Inside is asked first, so
// IsEmpty sees only squares of the grid.
bool Occupied(const BoardGrid& grid, unsigned row, unsigned column) {
    return grid.Inside(row, column) && !grid.IsEmpty(row, column);
}

// Reads only forwards, so the caller passes the first tile of the run. Each letter must be a valid
// index into the alphabet.
std::string ReadRun(const BoardGrid& grid, const LetterSet& letters, unsigned row, unsigned column,
                    bool down) {
    std::string word;
    while (Occupied(grid, row, column)) {
        word += letters.Alphabet()[static_cast<std::size_t>(CellLetter(grid.Cell(row, column)))];
        down ? ++row : ++column;
    }
    return word;
}

// The occupied squares that a flood from the first one does not reach.
int Unjoined(const BoardGrid& grid) {
    std::vector<bool> seen(static_cast<std::size_t>(grid.Rows()) * grid.Columns(), false);
    // True only the first time an occupied square is met, so a square enters the stack once and is
    // counted once.
    const auto mark = [&](unsigned r, unsigned c) {
        const bool fresh = Occupied(grid, r, c) && !seen[r * grid.Columns() + c];
        if (fresh) seen[r * grid.Columns() + c] = true;
        return fresh;
    };
    std::vector<std::pair<unsigned, unsigned>> stack;
    int occupied = 0;
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            if (!Occupied(grid, r, c)) continue;
            if (occupied++ == 0 && mark(r, c)) stack.emplace_back(r, c);
        }
    }
    int reached = 0;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        stack.pop_back();
        ++reached;
        // Unsigned: the square above row 0 is simply outside.
        for (const auto& [nr, nc] : {std::pair{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}}) {
            if (mark(nr, nc)) stack.emplace_back(nr, nc);
        }
    }
    // With 5 tiles joined to the first one and 2 lying apart, 7 are occupied and 5 reached, which
    // gives 2. An empty board gives 0.
    return occupied - reached;
}

}  // namespace

std::vector<std::string> BoardWords(const BoardGrid& grid, const LetterSet& letters) {
    std::vector<std::string> words;
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            if (!Occupied(grid, r, c)) continue;
            for (const bool down : {true, false}) {
                // A run starts where the square before it is free or outside. Without this test
                // CAT would be read again as AT.
                const bool starts = down ? !Occupied(grid, r - 1, c) : !Occupied(grid, r, c - 1);
                if (!starts) continue;
                std::string word = ReadRun(grid, letters, r, c, down);
                if (word.size() >= 2) words.push_back(std::move(word));
            }
        }
    }
    return words;
}

std::vector<std::string> CheckBoard(const BoardGrid& grid, const LetterSet& letters,
                                    const Dictionary& dictionary) {
    std::vector<std::string> faults;
    bool any = false;
    bool starCovered = false;
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            if (!Occupied(grid, r, c)) continue;
            any = true;
            const int value = grid.Cell(r, c);
            const std::string at = " at " + std::to_string(r) + "," + std::to_string(c);
            if (!IsSettledState(StateOf(value))) faults.push_back("a tile is not settled" + at);
            if (CellLetter(value) < 0 || CellLetter(value) >= letters.Length()) {
                faults.push_back("a tile shows no letter" + at);
                return faults;  // its words cannot be read
            }
            const int premium = grid.Premium(r, c);
            if (premium == static_cast<int>(PremiumKind::NoSquare)) {
                faults.push_back("a tile lies on a hole" + at);
            }
            if (premium == static_cast<int>(PremiumKind::Start)) starCovered = true;
        }
    }
    // An empty board passes, since the first turns may be passes.
    if (any && !starCovered) faults.push_back("no star is covered");
    if (const int apart = Unjoined(grid); apart > 0) {
        faults.push_back(std::to_string(apart) + " tiles are not joined to the others");
    }
    std::set<std::string> seen;
    for (const std::string& word : BoardWords(grid, letters)) {
        if (!dictionary.Contains(word)) faults.push_back("not in the dictionary: " + word);
        // The first sighting is no fault; a word lying three times is reported twice.
        if (!seen.insert(word).second) faults.push_back("repeated: " + word);
    }
    return faults;
}

}  // namespace Tessarix::Soak
