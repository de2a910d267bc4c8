// tessarix-play and tessarix-replay on a folder with the shipped dictionaries: the same seed
// plays the same games, the players swap seats, the written record replays to the final score,
// and what does not replay is refused with the turn named.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/LetterSet.h"
#include "support/TempDir.h"

namespace {

// One finished run: the exit status, or -1 when it did not end by exiting, and all that was
// written to each output stream.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// The temporary folder is both the installation the programs are pointed at and the place for
// records and captured output. GoogleTest builds a new fixture for each test, so no test sees
// another's files.
class RecordTools : public ::testing::Test {
protected:
    RecordTools() {
        // copy_file throws when a file is missing, so a test does not go on with half an
        // installation.
        for (const char* name : {"Classic.tbl", "Diamond.tbl", "english.dic", "russian.dic",
                                 "english.leaves", "russian.leaves"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                       folder_.Path() / name);
        }
    }

    // Goes through the shell. The program's name is quoted here but the arguments are pasted in as
    // they are, so callers quote their own paths with File().
    Result Run(const char* program, const std::string& arguments) {
        const std::string command = std::string("'") + program + "' " + arguments + " >'" +
                                    folder_.File("out") + "' 2>'" + folder_.File("err") + "'";
        const int status = std::system(command.c_str());
        // Each run overwrites the same two files, so their text is copied into the result before
        // another run can start.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.Read("out"),
                folder_.Read("err")};
    }

    // Fixes the folder and the table; a test that needs another of either calls Run itself.
    Result Play(const std::string& arguments) {
        return Run(TESSARIX_PLAY,
                   "--folder '" + folder_.Folder() + "' --table Classic.tbl " + arguments);
    }

    Result Replay(const std::string& arguments) {
        return Run(TESSARIX_REPLAY, "--folder '" + folder_.Folder() + "' " + arguments);
    }

    // Quoted for a command line. For file access from the test itself use folder_.File(), which
    // has no quotes.
    std::string File(const std::string& name) const { return "'" + folder_.File(name) + "'"; }

    TestSupport::TempDir folder_;
};

// The newline that ends the text adds no empty line, so "a\nb\n" gives two lines and the sizes
// checked below are the numbers of lines printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(RecordTools, TheSameSeedPlaysTheSameGamesWithTheSeatsSwapped) {
    const std::string arguments =
        "--language english --seats computer:3,computer:1 --seed 42 --games 4 --bag 0 --record ";
    // The two runs differ only in the record's name, so both the printed results and the record
    // files must match byte for byte.
    const Result first = Play(arguments + File("one.rec"));
    ASSERT_EQ(first.status, 0) << first.err;
    const Result second = Play(arguments + File("two.rec"));
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(folder_.Read("one.rec"), folder_.Read("two.rec"));

    const std::vector<std::string> lines = Lines(first.out);
    // Four lines for the games and one for the tally.
    ASSERT_EQ(lines.size(), 5u) << first.out;
    // The game's number, the scores of players A and B, and the number of turns. One digit is
    // enough for the number, as only four games are played.
    const std::regex game(R"(game (\d) (\d+) (\d+) (\d+))");
    int wins[2] = {0, 0};
    int draws = 0;
    for (int n = 0; n < 4; ++n) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[n], m, game)) << lines[n];
        EXPECT_EQ(std::stoi(m[1]), n + 1);
        // These scores belong to the players, not the seats, so the tally stays right although the
        // players swap seats between games.
        const int a = std::stoi(m[2]);
        const int b = std::stoi(m[3]);
        (a > b ? wins[0] : b > a ? wins[1] : draws)++;
        EXPECT_GT(std::stoi(m[4]), 0);
    }
    EXPECT_EQ(lines[4], "wins " + std::to_string(wins[0]) + " " + std::to_string(wins[1]) +
                            " draws " + std::to_string(draws));

    // The last game: B (level 1) started it; the replay's scores are in seat order.
    const std::string record = folder_.Read("one.rec");
    EXPECT_NE(record.find("seat 1 computer 1 B\nseat 2 computer 3 A\n"), std::string::npos);
    // 42 + 3 is the seed of the fourth game, so the file holds the last game and not the first.
    EXPECT_NE(record.find("\nseed 45\n"), std::string::npos);
    std::smatch last;
    ASSERT_TRUE(std::regex_match(lines[3], last, game));
    const Result replay = Replay(File("one.rec"));
    ASSERT_EQ(replay.status, 0) << replay.err;
    // B sat first, so the two scores change places: after "game 4 210 180 25" the replay must
    // print "score 180 210" and "turn 25 of 25".
    EXPECT_NE(replay.out.find("score " + last[3].str() + " " + last[2].str() + "\n"),
              std::string::npos)
        << replay.out;
    // Without --turn the replay goes to the end, so both numbers are the turn count printed by the
    // play program.
    EXPECT_NE(replay.out.find("turn " + last[4].str() + " of " + last[4].str() + "\n"),
              std::string::npos)
        << replay.out;
    // No record is left in the installation folder by these games.
    EXPECT_FALSE(std::filesystem::exists(folder_.File("lastgame.rec")));
}

TEST_F(RecordTools, TheExpertAndTheTopSeatPlayWholeGamesThatReplay) {
    const Result r = Play(
        "--language english --seats computer:4,computer:top --seed 5 --games 2 "
        "--bag 0 --record " +
        File("expert.rec"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(Lines(r.out).size(), 3u) << r.out;
    const std::string record = folder_.Read("expert.rec");
    // The record is of the second game, in which the seats are swapped: A, the level 4 player
    // named first, now has seat 2.
    EXPECT_NE(record.find("seat 2 computer 4 A\n"), std::string::npos) << record;
    const Result replay = Replay(File("expert.rec"));
    EXPECT_EQ(replay.status, 0) << replay.err;
}

// The expert takes back board jokers in the order and number its search chose, not in the order
// the other levels prepare them: this game's turn 36 takes back a joker that the others would
// not have. Every move the game played replays. (The expert of one-line moves, which played this
// game; the expert of today plays other games from the same seed.)
TEST_F(RecordTools, AnExpertTakingBackJokersOfItsOwnChoiceReplays) {
    // Calls Run because Play would name Classic.tbl.
    const Result r = Run(TESSARIX_PLAY,
                         "--folder '" + folder_.Folder() +
                             "' --table Diamond.tbl --language russian --seats "
                             "computer:oneline,computer:oneline --seed 71707 --games 1 --record " +
                             File("x.rec"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string record = folder_.Read("x.rec");
    const std::size_t turn = record.find("\nturn 36 ");
    ASSERT_NE(turn, std::string::npos);
    // Looks in the line of turn 36 alone: the search for its end starts at turn + 1 to step over
    // the newline the match begins with. Without this check the replay below could pass on a game
    // that no longer holds the case under test.
    EXPECT_NE(record.substr(turn, record.find('\n', turn + 1) - turn).find("! "), std::string::npos)
        << "turn 36 takes back no joker";
    const Result replay = Replay(File("x.rec"));
    EXPECT_EQ(replay.status, 0) << replay.err;
}

TEST_F(RecordTools, GamesGoOutAsGcgAndComeBackTheSame) {
    ASSERT_EQ(Play("--language russian --seats computer:2,computer:3 --seed 3 --record " +
                   File("game.rec"))
                  .status,
              0);
    const Result exported = Replay(File("game.rec") + " --export-gcg " + File("game.gcg"));
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_TRUE(exported.out.empty());
    const std::string gcg = folder_.Read("game.gcg");
    // rfind with position 0 matches only at the start of the text, so the header must come first.
    EXPECT_EQ(gcg.rfind("#character-encoding UTF-8\n#player1 A A\n#player2 B B\n", 0), 0u) << gcg;
    // The end of the game, the deal and a turn in between: the game read back from GCG must look
    // the same at each.
    for (const char* turn : {"", " --turn 0", " --turn 7"}) {
        const Result record = Replay(File("game.rec") + turn);
        const Result fromGcg = Replay("--gcg " + File("game.gcg") + turn);
        // Checked before the outputs are compared, as two failed runs could both print nothing and
        // be equal.
        ASSERT_EQ(fromGcg.status, 0) << fromGcg.err;
        EXPECT_EQ(fromGcg.out, record.out);
    }

    // Another program's game: our scores, with the marks and the file's totals after them.
    folder_.Write("club.gcg",
                  "#player1 Ann Ann\n#player2 Bob Bob\n>Ann: AEINRST 8D RETAINS +66 66\n"
                  ">Bob: QZ? 7E QaZ +40 40\n");
    const Result other = Replay("--gcg " + File("club.gcg"));
    ASSERT_EQ(other.status, 0) << other.err;
    const std::vector<std::string> lines = Lines(other.out);
    // Fifteen board rows, then two racks, bag, score and turn as for a record, and two more for a
    // GCG file: the unknown words and the file's own score.
    ASSERT_EQ(lines.size(), 15u + 7u) << other.out;
    // 7E is row 7, column E, going across: index 6 of the lines and the fifth square. The small a
    // is the joker.
    EXPECT_EQ(lines[6], ". . . . Q a Z . . . . . . . .");
    EXPECT_EQ(lines[15], "rack A AEINRST");
    // The joker is ? in the GCG rack and * in the replay's output.
    EXPECT_EQ(lines[16], "rack B QZ*");
    // QAZ with the Z on a double letter, and ZA, AT, QE down: the joker scores its A.
    EXPECT_EQ(lines[18],
              "score 8 " + std::to_string((10 + 1 + 20) + (20 + 1) + (1 + 1) + (10 + 1)));
    EXPECT_EQ(lines[19], "turn 2 of 2");
    EXPECT_EQ(lines[20].rfind("unknown ", 0), 0u) << lines[20];
    // The word is listed in capitals although its A is a joker. Other words may stand in the line
    // too, so only this one is looked for.
    EXPECT_NE(lines[20].find(" QAZ"), std::string::npos) << lines[20];
    // The totals written in the file stay apart from the scores worked out above, 8 for Ann and 31
    // + 21 + 2 + 11 = 65 for Bob.
    EXPECT_EQ(lines[21], "file-score 66 40");

    // The move has its score but no total after it, and the message must name the file and the
    // line, counted from 1.
    folder_.Write("bad.gcg", ">Ann: AEINRST 8D RETAINS +66\n");
    const Result bad = Replay("--gcg " + File("bad.gcg"));
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.gcg: line 1: has no points"), std::string::npos) << bad.err;
    // club.gcg was read without error above, so it is the pairing of --gcg with --export-gcg that
    // is refused.
    EXPECT_EQ(Replay("--gcg " + File("club.gcg") + " --export-gcg " + File("x.gcg")).status, 2);
}

TEST_F(RecordTools, ReplayShowsTheDealAndAnyTurn) {
    ASSERT_EQ(Play("--language russian --seats computer:2,computer:2 --seed 7 --bag 0 --hand 6 "
                   "--record " +
                   File("game.rec"))
                  .status,
              0);
    const Result deal = Replay(File("game.rec") + " --turn 0");
    ASSERT_EQ(deal.status, 0) << deal.err;
    const std::vector<std::string> lines = Lines(deal.out);
    // A record gives five lines after the board; the unknown words and the file's score are
    // absent.
    ASSERT_EQ(lines.size(), 15u + 5u);
    EXPECT_EQ(lines[0], ". . . . . . . . . . . . . . .");
    const std::regex rack(R"(rack [AB] \S+)");
    EXPECT_TRUE(std::regex_match(lines[15], rack));
    // The smallest Russian bag has 80 tiles, and two hands of 6 leave 68.
    EXPECT_EQ(lines[17], "bag " + std::to_string(80 - 12));
    EXPECT_EQ(lines[18], "score 0 0");
    // The length of the game is left open, so only the start of the line is compared.
    EXPECT_EQ(lines[19].rfind("turn 0 of ", 0), 0u);

    const Result one = Replay(File("game.rec") + " --turn 1");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out, deal.out);
    EXPECT_NE(one.out.find("turn 1 of "), std::string::npos);

    const Result beyond = Replay(File("game.rec") + " --turn 999");
    EXPECT_EQ(beyond.status, 2);
    EXPECT_NE(beyond.err.find("turn 999"), std::string::npos) << beyond.err;
}

TEST_F(RecordTools, ARecordThatDoesNotReplayNamesItsTurn) {
    ASSERT_EQ(Play("--language english --seats computer:2,computer:3 --seed 3 --record " +
                   File("game.rec"))
                  .status,
              0);
    std::string text = folder_.Read("game.rec");
    const std::size_t turn = text.find("\nturn 3 ");
    // Searching from turn 3 on leaves the totals of the turns before it as they were.
    const std::size_t total = text.find(" total ", turn);
    // " total " is 7 characters long, so the 1 goes in front of the first digit: 24 becomes 124,
    // and even 0 changes, to 10. The record then disagrees with its own moves.
    text.insert(total + 7, "1");
    folder_.Write("game.rec", text);
    const Result r = Replay(File("game.rec"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("turn 3: "), std::string::npos) << r.err;
    // Turns 1 and 2 are still sound, yet nothing may be printed for them: the record is refused as
    // a whole.
    EXPECT_TRUE(r.out.empty());
}

// A record that cannot be written is said before the games are played, with the reason.
TEST_F(RecordTools, AnUnwritableRecordIsRefusedBeforeTheGames) {
    std::filesystem::create_directory(folder_.Path() / "a-folder");
    // Two different failures, a parent folder that does not exist and a path that is itself a
    // folder, each with the system's own reason in the message.
    for (const auto& [record, reason] :
         {std::pair{std::string("nowhere/game.rec"), "No such file or directory"},
          std::pair{std::string("a-folder"), "Is a directory"}}) {
        const Result r = Play(
            "--language english --seats computer:1,computer:1 --games 3 "
            "--record " +
            File(record));
        EXPECT_NE(r.status, 0) << record;
        // A finished game prints a line that starts with its number, so the absence of "game 1"
        // shows that the refusal came first.
        EXPECT_EQ(r.out.find("game 1"), std::string::npos) << "no game played: " << r.out;
        EXPECT_NE(r.err.find("cannot be written: " + std::string(reason)), std::string::npos)
            << r.err;
    }
}

// A FIFO in the record's place is refused at once; `timeout` ends a replay that waits on it.
TEST_F(RecordTools, ReplayRefusesAFifo) {
    // Nothing ever opens the other end, so a plain open for reading would block for good.
    ASSERT_EQ(::mkfifo(folder_.File("fifo.rec").c_str(), 0644), 0);
    // Run quotes only its first argument, here `timeout`, so the replay program's path is quoted
    // by hand.
    const Result r = Run("timeout", "60 '" + std::string(TESSARIX_REPLAY) + "' --folder '" +
                                        folder_.Folder() + "' " + File("fifo.rec"));
    // `timeout` passes on the status of a command that ends in time, so 2 is the replay's own
    // answer.
    EXPECT_EQ(r.status, 2) << "124 is a replay that waited";
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

TEST_F(RecordTools, BadArgumentsAreRefused) {
    // Each entry has one fault: a human seat, a level out of range, an unknown level name, an
    // unknown language, no games to play, no language given.
    for (const std::string& arguments :
         {std::string("--language english --seats human,computer:2"),
          std::string("--language english --seats computer:5,computer:2"),
          std::string("--language english --seats computer:best,computer:2"),
          std::string("--language latin --seats computer:1,computer:2"),
          std::string("--language english --seats computer:1,computer:2 --games 0"),
          std::string("--seats computer:1,computer:2")}) {
        const Result r = Play(arguments);
        EXPECT_EQ(r.status, 2) << arguments;
        EXPECT_NE(r.err.find("usage"), std::string::npos) << arguments;
    }
    // The arguments are well formed and only the folder is missing, so some message is required
    // but not the usage text.
    const Result noDictionary = Run(TESSARIX_PLAY,
                                    "--folder /nonexistent --table Classic.tbl "
                                    "--language english --seats computer:1,computer:2");
    EXPECT_EQ(noDictionary.status, 2);
    EXPECT_FALSE(noDictionary.err.empty());
    EXPECT_EQ(Replay(File("missing.rec")).status, 2);
}

}  // namespace
