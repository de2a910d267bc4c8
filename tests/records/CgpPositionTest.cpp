// One-line CGP positions: written and read back the same on boards of any size, and lines that
// are no position refused with what is wrong.

#include <gtest/gtest.h>

#include "core/BoardTableFile.h"
#include "game/GameRecord.h"
#include "records/CgpPosition.h"

namespace {

using namespace Tessarix;

// Each call reads the table afresh, so a board passed to ReadCgp carries no tiles from the
// position being written.
BoardGrid Table(const char* name) {
    return ReadBoardTable(std::string(TESSARIX_SOURCE_DIR "/data/") + name);
}

TEST(CgpPosition, APositionIsWrittenAsTheFormatSaysAndReadBack) {
    const LetterSet& letters = LetterSet::English();
    CgpPosition position;
    position.board = Table("Classic.tbl");
    // Rows, columns and letters count from 0: row 7 is the eighth group of the line, and letter 2
    // is C.
    position.board.SetCell(7, 5, MakeCell(2, CellState::Settled));        // C
    position.board.SetCell(7, 6, MakeCell(0, CellState::Settled));        // A
    position.board.SetCell(7, 7, MakeCell(19, CellState::SettledJoker));  // t
    position.board.SetCell(14, 14, MakeCell(16, CellState::Settled));     // Q
    // A joker on a rack is "*" in memory and "?" in the line.
    position.racks[0] = "EIRS*AB";
    position.racks[1] = "DEQ";
    position.scores[0] = 12;
    position.scorelessTurns = 2;
    const std::string line = WriteCgp(position, letters);
    // Digits count runs of empty squares, so 5CAt7 is 5 + 3 + 7 = 15 squares; the small t is the
    // joker.
    EXPECT_EQ(line, "15/15/15/15/15/15/15/5CAt7/15/15/15/15/15/15/14Q EIRS?AB/DEQ 12/0 2");
    // The text after the fourth field must not disturb the reading.
    const CgpPosition read = ReadCgp(line + " lex NWL;", Table("Classic.tbl"), letters);
    EXPECT_TRUE(read.board == position.board);
    EXPECT_EQ(read.racks[0], position.racks[0]);
    EXPECT_EQ(read.racks[1], position.racks[1]);
    EXPECT_EQ(read.scores[0], 12);
    EXPECT_EQ(read.scores[1], 0);
    EXPECT_EQ(read.scorelessTurns, 2);
}

TEST(CgpPosition, OtherBoardsAndRussianLetters) {
    const LetterSet& letters = LetterSet::Russian();
    CgpPosition position;
    position.board = Table("Grand.tbl");
    position.board.SetCell(8, 8, MakeCell(0, CellState::Settled));        // А
    // The Russian set has 32 letters, without Ё, so я is 31.
    position.board.SetCell(8, 9, MakeCell(31, CellState::SettledJoker));  // я
    // Rack 0 stays empty, which leaves nothing before the "/" in the line: " /? ".
    position.racks[1] = "*";
    position.scores[1] = -5;
    const std::string line = WriteCgp(position, letters);
    // Six empty rows at three characters each, "17/", make the 18 compared here.
    EXPECT_EQ(line.substr(0, 18), "17/17/17/17/17/17/");
    // 8 empty squares, two tiles and 7 more fill the row of 17.
    EXPECT_NE(line.find("/8Ая7/"), std::string::npos) << line;
    EXPECT_NE(line.find(" /? 0/-5 0"), std::string::npos) << line;
    EXPECT_TRUE(ReadCgp(line, Table("Grand.tbl"), letters).board == position.board);
}

TEST(CgpPosition, LinesThatAreNoPositionAreRefused) {
    const std::string empty = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";
    struct Case {
        std::string line;
        const char* message;
    };
    // Each line breaks one rule, so the expected message can come from that rule alone. The row
    // count is tried from both sides, with 2 and 16 rows, and so is the row length, with 14 and 16
    // squares. Messages number rows from 1.
    const Case cases[] = {
        {empty + " AB/CD 0/0",
         "CGP: a position is the board, the racks, the scores and the scoreless turns"},
        {"15/15 AB/CD 0/0 0", "CGP: the board must have 15 rows"},
        {empty + "/15 AB/CD 0/0 0", "CGP: the board must have 15 rows"},
        {"14/15/15/15/15/15/15/15/15/15/15/15/15/15/15 A/B 0/0 0",
         "CGP: row 1 is not 15 squares long"},
        {"16/15/15/15/15/15/15/15/15/15/15/15/15/15/15 A/B 0/0 0",
         "CGP: row 1 is not 15 squares long"},
        {"0/15/15/15/15/15/15/15/15/15/15/15/15/15/15 A/B 0/0 0",
         "CGP: row 1 holds a run of no squares"},
        {"14!/15/15/15/15/15/15/15/15/15/15/15/15/15/15 A/B 0/0 0",
         "CGP: row 1: \"!\" is not a letter of the game"},
        {empty + " AB 0/0 0", "CGP: the racks must be two, split by \"/\""},
        {empty + " A1/B 0/0 0", "CGP: \"1\" on a rack is not a letter of the game"},
        {empty + " A/B 0/x 0", "CGP: the score \"x\" is not a number"},
        {empty + " A/B 0/0 -1", "CGP: the count of scoreless turns is below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        try {
            ReadCgp(c.line, Table("Classic.tbl"), LetterSet::English());
            // Reached only when ReadCgp accepts the line; the failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const ERecord& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    // A tile on a hole of the board.
    try {
        // A and 14 empty squares make a full row of 15, so the length is right and only the hole
        // in the table's top left corner can be the reason for refusal.
        ReadCgp("A14/15/15/15/15/15/15/15/15/15/15/15/15/15/15 A/B 0/0 0", Table("Diamond.tbl"),
                LetterSet::English());
        ADD_FAILURE() << "read";
    } catch (const ERecord& error) {
        EXPECT_EQ(error.Message(), "CGP: row 1 lays a tile on a hole of the board");
    }
}

}  // namespace
