// tessarix-analyze on a small installation folder: the computer's move, the judgement of a human
// move, and the refusal of bad input.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/DictionaryFile.h"
#include "support/TempDir.h"

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

class AnalyzeTool : public ::testing::Test {
protected:
    // Small.tbl is a board of 5 rows of 5 squares. The 0 in its last row is a hole at row 4,
    // column 3 (both counted from 0), on which the refusal test puts a T.
    AnalyzeTool() {
        folder_.Write("english.dic",
                      Tessarix::EncodeDictionaryFile({"AT", "TA", "CAT", "CATS", "SCAT"}));
        folder_.Write("russian.dic",
                      Tessarix::EncodeDictionaryFile({Tessarix::Utf8ToCp1251("КОТ")}));
        folder_.Write("Small.tbl", "5\n5\n11111\n11111\n11611\n11111\n11101\n");
    }

    // Writes the position to a file, runs the tool through the shell and reads both output streams
    // back from files. The arguments go in unquoted, so a caller quotes what the shell would
    // expand, as in --rack '*'. They follow --position, so a --cgp or second --position among them
    // replaces the text given here.
    Result Run(const std::string& position, const std::string& arguments,
               const std::string& language = "english") {
        folder_.Write("position.txt", position);
        const std::string command = std::string("'") + TESSARIX_ANALYZE + "' --folder '" +
                                    folder_.Folder() + "' --table Small.tbl --language " +
                                    language + " --position '" + folder_.File("position.txt") +
                                    "' " + arguments + " >'" + folder_.File("out") + "' 2>'" +
                                    folder_.File("err") + "'";
        const int status = std::system(command.c_str());
        // system() returns a wait status, from which the exit code has to be unpacked; -1 stands
        // for a command that did not end by exiting.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.Read("out"),
                folder_.Read("err")};
    }

    TestSupport::TempDir folder_;
};

// CAT lies in row 2 on columns 1 to 3, with one free square at each end: an S on column 4 makes
// CATS, on column 0 SCAT.
const std::string kCat =
    ". . . . .\n"
    ". . . . .\n"
    ". C A T .\n"
    ". . . . .\n"
    ". . . . .\n";

TEST_F(AnalyzeTool, PrintsTheComputersMoveAndItsTiles) {
    const Result r = Run(kCat, "--rack S");
    EXPECT_EQ(r.status, 0) << r.err;
    // Row 2, column 1, direction, word and points, then a line for each tile laid: C, A and T are
    // already on the board, so just the S at row 2, column 4 is listed.
    EXPECT_EQ(r.out, "move 2 1 across CATS 6\nplace 2 4 S\n");
    // A joker is marked, and scores the letter it shows.
    EXPECT_EQ(Run(kCat, "--rack '*'").out, "move 2 1 across CATS 6\nplace 2 4 S*\n");
}

// The offensive-word list beside the dictionary is left out unless --offensive-words allow: CATS
// scores as much as SCAT and comes first when allowed.
TEST_F(AnalyzeTool, LeavesOutTheOffensiveWordsUnlessAllowed) {
    // With CATS on the list, SCAT is the 6-point move that remains, starting at column 0. The
    // first case gives no --offensive-words, so it pins the default to leaving such words out.
    folder_.Write("english.offensive", "CATS\n");
    struct Case {
        const char* arguments;
        const char* expected;
    } cases[] = {
        {"--rack S", "move 2 0 across SCAT 6\nplace 2 0 S\n"},
        {"--rack S --offensive-words avoid --level 4", "move 2 0 across SCAT 6\nplace 2 0 S\n"},
        {"--rack S --offensive-words allow", "move 2 1 across CATS 6\nplace 2 4 S\n"},
    };
    for (const Case& c : cases) {
        const Result r = Run(kCat, c.arguments);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.arguments;
    }
    EXPECT_EQ(Run(kCat, "--rack S --offensive-words some").status, 2);
}

TEST_F(AnalyzeTool, ExchangesOrPassesWhenNothingFits) {
    // No word in english.dic has a Q, so the three tiles cannot be laid. The pattern leaves open
    // how many are exchanged, and whether any are.
    const Result r = Run(kCat, "--rack QQQ --level 1");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::regex_match(r.out, std::regex("(exchange Q{1,3}|pass)\n"))) << r.out;
}

TEST_F(AnalyzeTool, PlaysTheFirstMoveThroughTheStar) {
    const Result r =
        Run(". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n", "--rack TAC --first");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 5), "move ");
    EXPECT_NE(r.out.find("CAT"), std::string::npos) << r.out;
}

// A + marks a tile laid in the move being judged; the others were there before. A small letter is
// a joker, and c+ after CAT is reported in capitals, as CATC. Without a + nothing was laid and the
// score is 0.
TEST_F(AnalyzeTool, JudgesAHumanMove) {
    struct Case {
        const char* row;
        const char* interface;
        const char* expected;
    } cases[] = {
        {". C A T S+", "english", "score 6\n"},
        {". C A T c+", "english", "error word CATC\n"},
        {"S+ C A T .", "english", "score 6\n"},
        {". C A T .", "english", "score 0\n"},
    };
    for (const Case& c : cases) {
        const std::string position =
            std::string(". . . . .\n. . . . .\n") + c.row + "\n. . . . .\n. . . . .\n";
        const Result r = Run(position, std::string("--check --interface ") + c.interface);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.row;
    }
    // The S at row 0, column 4 touches no tile of CAT in row 2. The message follows --interface
    // and is English without it.
    const std::string apart = ". . . . S+\n. . . . .\n. C A T .\n. . . . .\n. . . . .\n";
    EXPECT_EQ(Run(apart, "--check").out, "error check Words don't tie together\n");
    EXPECT_EQ(Run(apart, "--check --interface russian").out,
              "error check Слова на поле должны пересекаться\n");
}

TEST_F(AnalyzeTool, ReadsRussianPositions) {
    // Т goes on column 3, after К and О on columns 1 and 2. The position is UTF-8 while the
    // dictionary was encoded from code page 1251 text, so the run also covers the conversion.
    const std::string position = ". . . . .\n. . . . .\n. К О . .\n. . . . .\n. . . . .\n";
    const Result r = Run(position, "--rack Т", "russian");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "move 2 1 across КОТ 5\nplace 2 3 Т\n");
}

// The leave values beside the dictionary: a Q kept costs 8 points, an S kept is worth 3.
TEST_F(AnalyzeTool, TheExpertRanksMovesAndExchangesByEquity) {
    folder_.Write("english.leaves", "vowels AEIOU\npool 1\ntile Q -8 0\ntile S 3 0\n");
    // Equity is the points plus the value of the tiles kept. Exchanging Q keeps S: 0 + 3 = 3.0;
    // exchanging both keeps nothing: 0.0; laying S scores 6 and keeps Q: 6 - 8 = -2.0. Exchanging
    // S alone would give -8.0 and falls outside the four asked for.
    const Result ranked = Run(kCat, "--rack SQ --level 4 --all 4");
    EXPECT_EQ(ranked.status, 0) << ranked.err;
    EXPECT_EQ(ranked.out,
              "exchange Q equity 3.0\n"
              "exchange QS equity 0.0\n"
              "move 2 0 across SCAT 6 equity -2.0\n"
              "place 2 0 S\n"
              "move 2 1 across CATS 6 equity -2.0\n"
              "place 2 4 S\n");
    EXPECT_EQ(Run(kCat, "--rack SQ --level 4").out, "exchange Q\n");
    // Without the file every leave is worth nothing: the points decide.
    std::filesystem::remove(folder_.File("english.leaves"));
    EXPECT_EQ(Run(kCat, "--rack SQ --level 4").out, "move 2 0 across SCAT 6\nplace 2 0 S\n");
}

TEST_F(AnalyzeTool, ReadsAndWritesPositionsAsOneCgpLine) {
    // The hole of the table is an empty square of the line.
    const Result written = Run(kCat, "--rack 'S*' --write-cgp");
    EXPECT_EQ(written.status, 0) << written.err;
    // The joker * of the rack is written as ? in the line, and the scores, not given here, come
    // out as 0/0.
    EXPECT_EQ(written.out, "5/5/1CAT1/5/5 S?/ 0/0 0\n");
    // The first rack is the rack to play; the later of --position and --cgp counts.
    folder_.Write("cat.cgp", "5/5/1CAT1/5/5 S/QQ 12/30 1 lex TEST;\r\n");
    const std::string cgp = "--cgp '" + folder_.File("cat.cgp") + "'";
    EXPECT_EQ(Run(kCat, cgp).out, "move 2 1 across CATS 6\nplace 2 4 S\n");
    // The racks, the scores and the number after them come back as read; the lex field is dropped.
    EXPECT_EQ(Run(kCat, cgp + " --write-cgp").out, "5/5/1CAT1/5/5 S/QQ 12/30 1\n");
    // An empty board is the first move; a joker on the board is its small letter.
    folder_.Write("first.cgp", "5/5/5/5/5 TAC/ 0/0 0\n");
    const Result first = Run(kCat, "--cgp '" + folder_.File("first.cgp") + "'");
    EXPECT_NE(first.out.find("CAT"), std::string::npos) << first.err;
    EXPECT_EQ(Run(". . . . .\n. . . . .\n. к о т .\n. . . . .\n. . . . .\n",
                  "--rack ОТ --write-cgp", "russian")
                  .out,
              "5/5/1кот1/5/5 ОТ/ 0/0 0\n");
    // A line that is no position: what is wrong, and the refusal status.
    folder_.Write("bad.cgp", "5/5/1CAT1/5 S/QQ 0/0 0\n");
    const Result bad = Run(kCat, "--cgp '" + folder_.File("bad.cgp") + "'");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.cgp: CGP: the board must have 5 rows"), std::string::npos)
        << bad.err;
}

// Each case spoils one thing, so the message can be tied to it. /dev/zero has no end, so its case
// passes only if the tool stops reading at its limit.
TEST_F(AnalyzeTool, RefusesBadInputWithAMessage) {
    struct Case {
        std::string position;
        std::string arguments;
        const char* says;
    } cases[] = {
        {kCat, "", "--rack is missing"},
        {kCat, "--rack S --level 5", "--level is 1, 2, 3 or 4"},
        {kCat, "--rack S --all 3", "--all needs --level 4"},
        {kCat, "--rack S --level 4 --all 0", "--all is a number"},
        {kCat, "--rack S --level 4 --pool 3", "--pool is 0, 1 or 2"},
        {kCat, "--rack S --colour blue", "unknown argument"},
        {kCat, "--rack S7", "no tile of the game"},
        {". . . . .\n", "--rack S", "1 rows, the board has 5"},
        {". . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n", "--rack S", "4 squares"},
        {kCat + ". . . . .\n", "--rack S", "the board has only 5 rows"},
        {". . . . .\n. . . . .\n. C A T S+\n. . . . .\n. . . . .\n", "--rack S", "use --check"},
        {". . . . .\n. . . . .\n. C A T .\n. . . . .\n. . . T .\n", "--rack S", "a tile on a hole"},
        {". . . . .\n. . . . .\n. C 1 T .\n. . . . .\n. . . . .\n", "--rack S",
         "\"1\" is not a square"},
        {kCat, "--rack S --position /dev/zero", "larger than 1 MB"},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.position, c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    const std::string empty = ". . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n";
    // The same command succeeds first, so the refusal after the removal comes from the missing
    // dictionary.
    EXPECT_EQ(Run(empty, "--rack КОТ --first", "russian").status, 0);
    std::filesystem::remove(folder_.File("russian.dic"));
    const Result missing = Run(empty, "--rack КОТ --first", "russian");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("russian.dic"), std::string::npos) << missing.err;
}

}  // namespace
