/*
 * Turns the text of a table file into a BoardGrid, or throws EMapFile with a message. The file is
 * read whole first, then the two sizes are checked before the grid is allocated from them, and the
 * squares follow one by one. A failure part way gives the caller no grid at all.
 */
#include "core/BoardTableFile.h"

#include <sstream>

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "core/RegularFile.h"

namespace Tessarix {
namespace {

// Far more than the largest board's squares with blanks between them.
constexpr std::size_t kLargestTableFile = 1 << 20;

[[noreturn]] void EndOfFile() {
    throw EMapFile("Unexpected end of file");
}

int ReadSide(std::istream& file) {
    long long side = 0;
    if (!(file >> side)) {
        // A missing number is reported as a short file; text that is no number, such as x, becomes
        // 0 and fails the range check below.
        if (file.eof()) EndOfFile();
        side = 0;
    }
    if (side < 1 || side > kMaxBoardSide) {
        throw EMapFile("Bad board size in map file: rows and columns must be 1 to " +
                       std::to_string(kMaxBoardSide));
    }
    return static_cast<int>(side);
}

}  // namespace

BoardGrid ReadBoardTable(const std::string& path) {
    // Messages are game text (Windows-1251), like the dictionary's; the path is UTF-8.
    const std::optional<std::string> text = ReadRegularFile(path, kLargestTableFile);
    if (!text) throw EMapFile("Can't open map file: " + Utf8ToCp1251(path));
    std::istringstream file(*text);
    if (file.peek() == std::char_traits<char>::eof()) EndOfFile();

    const int rows = ReadSide(file);
    const int columns = ReadSide(file);
    BoardGrid grid(static_cast<unsigned>(rows), static_cast<unsigned>(columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            char square = 0;
            // Reading a char skips whitespace, so 5114 and 5 1 1 4 give the same squares.
            if (!(file >> square)) EndOfFile();
            if (square < '0' || square > '6') {
                throw EMapFile("Bad square in map file: kinds are the digits 0 to 6");
            }
            grid.SetPremium(row, column, static_cast<PremiumKind>(square - '0'));
        }
    }
    return grid;
}

}  // namespace Tessarix
