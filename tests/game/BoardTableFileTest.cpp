/*
 * Checks how board table files are read: a row count, a column count, then one digit per square.
 * The tests write small files into a temporary folder and compare the grid, or the text of the
 * EMapFile thrown, with what is expected. Later tests go through Board::Load, first to see what a
 * failed load leaves behind and then to check the tables in the data folder.
 */
#include "core/BoardTableFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Board.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

std::string Digits(int count, char digit = '1') {
    return std::string(count, digit);
}

// The 6 follows seven squares in row 7, so it lands at (7, 7), the centre of the 15 x 15 board.
std::string FifteenLines() {
    std::string text = "15\n15\n";
    for (int r = 0; r < 15; ++r)
        text += "1 1 1 1 1 1 1 " + std::string(r == 7 ? "6" : "1") + " 1 1 1 1 1 1 1\n";
    return text;
}

// The two sizes need white space between them, but squares may run together: 112 + 1 + 112 digits
// make the 225 squares of a 15 x 15 board. In "1 2 06 trailing junk 9x" the size is 1 x 2, so
// reading stops after 0 and 6 and the junk does no harm.
TEST(BoardTableFile, WellFormedFilesLoad) {
    struct Case {
        const char* name;
        std::string text;
        unsigned rows, columns;
    } cases[] = {
        {"one square per token on 15 lines", FifteenLines(), 15, 15},
        {"all digits run together", "15 15\n" + Digits(112) + "6" + Digits(112), 15, 15},
        {"tabs and CRLF", "2\r\n3\r\n1\t2\t3\r\n4 5 6\r\n", 2, 3},
        {"anything after the last square is ignored", "1 2 06 trailing junk 9x", 1, 2},
        {"holes anywhere", "2 2 0 1 1 0", 2, 2},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        dir.Write("t.tbl", c.text);
        const BoardGrid grid = ReadBoardTable(dir.File("t.tbl"));
        EXPECT_EQ(grid.Rows(), c.rows) << c.name;
        EXPECT_EQ(grid.Columns(), c.columns) << c.name;
        for (unsigned r = 0; r < grid.Rows(); ++r) {
            // The digits in the file are premiums; no tile lies on a board just read.
            for (unsigned col = 0; col < grid.Columns(); ++col)
                EXPECT_EQ(grid.Cell(r, col), EmptyCell);
        }
    }
}

// Two rows of three different digits tell the reading orders apart: (1, 0) is the fourth digit, 3,
// while reading column by column would put 1 there.
TEST(BoardTableFile, SquaresAreReadRowByRowFromTheTopLeft) {
    TestSupport::TempDir dir;
    dir.Write("t.tbl", "2\n3\n012\n345\n");
    const BoardGrid grid = ReadBoardTable(dir.File("t.tbl"));
    EXPECT_EQ(grid.Premium(0, 0), 0);
    EXPECT_EQ(grid.Premium(0, 2), 2);
    EXPECT_EQ(grid.Premium(1, 0), 3);
    EXPECT_EQ(grid.Premium(1, 2), 5);
}

// The cases sit close to the limits: 224 digits are one short of 15 x 15, 33 rows are one over the
// maximum, and 7 is one past the last kind. Text that ends too early gives the end-of-file
// message, while a size that is present but unreadable or too large for an int gives the size
// message.
TEST(BoardTableFile, DamagedFilesAreRefusedWithTheirReason) {
    const std::string eof = "Unexpected end of file";
    const std::string size = "Bad board size in map file: rows and columns must be 1 to 32";
    const std::string square = "Bad square in map file: kinds are the digits 0 to 6";
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty file", "", eof},
        {"one digit short", "15\n15\n" + Digits(224), eof},
        {"only whitespace after the size", "2 2\n  \n", eof},
        {"columns missing", "15\n", eof},
        {"zero rows", "0 5 11111", size},
        {"negative columns", "5 -5", size},
        {"too many rows", "33 2", size},
        {"huge size", "99999999999 99999999999", size},
        {"size is not a number", "abc", size},
        {"digit 7", "1 3 167", square},
        {"letter in place of a square", "1 3 1x1", square},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        dir.Write("bad.tbl", c.text);
        try {
            ReadBoardTable(dir.File("bad.tbl"));
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const EMapFile& e) {
            EXPECT_EQ(e.Code(), -301);
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
}

TEST(BoardTableFile, AMissingFileNamesItsPath) {
    TestSupport::TempDir dir;
    const std::string path = dir.File("absent.tbl");
    try {
        ReadBoardTable(path);
        FAIL();
    } catch (const EMapFile& e) {
        EXPECT_EQ(e.Message(), "Can't open map file: " + path);
    }
}

// An installation folder with a Cyrillic name: the message is game text, which the windows
// decode as Windows-1251, so the path must be in it as Windows-1251 too, not as raw UTF-8 that
// would show as mojibake (the dictionary's message does the same).
TEST(BoardTableFile, AMissingFileInACyrillicFolderIsNamedInGameText) {
    TestSupport::TempDir dir;
    // Only the folder is created, so opening the table inside it is what fails.
    std::filesystem::create_directory(dir.Path() / "Игры");
    const std::string path = dir.File("Игры") + "/Classic.tbl";
    try {
        ReadBoardTable(path);
        FAIL();
    } catch (const EMapFile& e) {
        EXPECT_EQ(e.Message(), Utf8ToCp1251("Can't open map file: " + path));
        // Converting back shows that no character of the path was lost to a question mark, which
        // the comparison above would not notice.
        EXPECT_EQ(Cp1251ToUtf8(e.Message()), "Can't open map file: " + path);
    }
}

// The file holds three of the nine squares its size calls for. The 5 x 5 board assigned first
// makes the check meaningful: zero rows afterwards mean that the old board is gone too, not kept.
TEST(BoardTableFile, AFailedLoadLeavesTheBoardEmpty) {
    TestSupport::TempDir dir;
    dir.Write("short.tbl", "3 3 111");
    Board board;
    board.Assign(BoardGrid(5, 5));
    EXPECT_THROW(board.Load(dir.File("short.tbl")), EMapFile);
    EXPECT_EQ(board.Rows(), 0u);
}

TEST(BoardTableFile, EveryShippedBoardLoadsWithAStarAndSymmetry) {
    int boards = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TESSARIX_SOURCE_DIR "/data")) {
        if (entry.path().extension() != ".tbl") continue;
        ++boards;
        Board board;
        board.Load(entry.path().string());
        const BoardGrid grid = board.Snapshot();
        int stars = 0;
        for (unsigned r = 0; r < grid.Rows(); ++r) {
            for (unsigned c = 0; c < grid.Columns(); ++c) {
                stars += grid.Premium(r, c) == static_cast<int>(PremiumKind::Start);
                // The symmetry is a half turn about the centre: on a 15 x 15 board (0, 3) must
                // match (14, 11).
                EXPECT_EQ(grid.Premium(r, c),
                          grid.Premium(grid.Rows() - 1 - r, grid.Columns() - 1 - c))
                    << entry.path();
            }
        }
        EXPECT_GE(stars, 1) << entry.path();
    }
    // Without a minimum, a folder with no tables would pass, as the loop would check nothing.
    EXPECT_GE(boards, 3);
}

}  // namespace
}  // namespace Tessarix
