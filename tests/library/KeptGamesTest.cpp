/*
 * Checks how finished games are kept as files and read back as a library. A record goes through
 * KeepGame into a folder inside a temporary directory, NoteReview adds a note beside it, and
 * ReadLibrary turns the folder into summaries plus notes on the files it could not use. The tests
 * also feed in bad names, bad notes and damaged files, which must be refused or skipped without
 * spoiling the rest. The last test takes a summary straight from a record, with no folder
 * involved.
 */
#include "game/KeptGames.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "game/RecordFile.h"
#include "library/LibraryIndex.h"
#include "support/ReviewedGame.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

// The library lists a game only if it is finished, so the shared sample record gets that flag
// here.
GameRecord FinishedGame() {
    GameRecord record = TestSupport::ReviewedGame();
    record.finished = true;
    return record;
}

// Builds a moment in local time, the time the file names are expected to show, so the tests do not
// depend on the time zone. The seconds stay 0, hence the "00" that ends each expected stamp.
std::time_t At(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving applies; 0 would shift summer
    // times by an hour where it does.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class KeptGamesTest : public ::testing::Test {
protected:
    // Ends in a slash because file names are appended to it directly.
    std::string Folder() const { return dir.Folder() + "games/"; }
    TestSupport::TempDir dir;
    const GameRecord record = FinishedGame();
};

TEST_F(KeptGamesTest, KeepsEveryGameUnderANameOfItsOwnThatStartsWithTheDate) {
    const std::time_t when = At(2026, 12, 18, 8, 21);
    const std::string first = KeepGame(Folder(), record, when);
    const std::string again = KeepGame(Folder(), record, when);  // the same game, the same second
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(again.empty());
    EXPECT_NE(first, again);
    // Eight digits of date, six of time and two hyphens make 16 characters: 8:21 on 18 December
    // 2026 gives "20261218-082100-".
    EXPECT_EQ(first.substr(0, 16), "20261218-082100-");
    EXPECT_TRUE(IsKeptGameName(first));
    EXPECT_TRUE(IsKeptGameName(again));
    for (const std::string& name : {first, again})
        EXPECT_EQ(ReadRecordFile(Folder() + name), record);
    // Nothing else is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 2);
}

// The accepted form is date, time and sixteen lowercase hex digits, then optionally a hyphen and
// number, then ".rec" at the very end. A name with a path in it must fail, since it is joined to
// the folder when a game is deleted.
TEST_F(KeptGamesTest, RefusesNamesThatAreNoKeptGamesOwn) {
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"20261218-082100-0123456789abcdef.rec", true},
        {"20261218-082100-0123456789abcdef-2.rec", true},
        {"20261218-082100-0123456789abcdef.rec.Ab12Cd", false},  // a save under way
        {"20261218-082100-0123456789ABCDEF.rec", false},
        {"20261218-082100-0123456789abcdef.review", false},
        {"../20261218-082100-0123456789abcdef.rec", false},
        {"20261218-082100-0123456789abcdef/../../x.rec", false},
        {"lastgame.rec", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsKeptGameName(c.name), c.kept);
    }
    dir.Write("settings.ini", "x");
    // The file does exist in the folder given here, so the refusal can come just from its name.
    EXPECT_FALSE(DeleteKeptGame(dir.Folder(), "settings.ini"));
    EXPECT_FALSE(DeleteKeptGame(Folder(), "../settings.ini"));
    EXPECT_EQ(dir.Read("settings.ini"), "x");
}

TEST_F(KeptGamesTest, AReviewIsNotedBesideItsGameAndDeletedWithIt) {
    const std::string name = KeepGame(Folder(), record, At(2026, 12, 18, 9, 0));
    GameReview review;
    // Four turns, one of them the best move, 31 points missed. The second seat is left at its
    // defaults and must read back that way.
    review.seats[0] = {4, 1, 31};
    ASSERT_TRUE(NoteReview(Folder(), record, review));
    LibraryIndex index = ReadLibrary(Folder());
    ASSERT_EQ(index.games.size(), 1u);
    EXPECT_EQ(index.games[0].seats[0].review, (ReviewSummary{4, 1, 31}));
    EXPECT_EQ(index.games[0].seats[1].review, ReviewSummary{});

    // A game that was never kept has nowhere to note its review.
    GameRecord other = record;
    // NoteReview gets a record and no file name, so it has to find the game by its content; a
    // different seed is enough to make it another game.
    other.seed = 6;
    EXPECT_FALSE(NoteReview(Folder(), other, review));

    EXPECT_TRUE(DeleteKeptGame(Folder(), name));
    // An empty folder shows that the note went along with the game.
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
    EXPECT_TRUE(ReadLibrary(Folder()).games.empty());
}

TEST(ReviewNote, RefusesWhatIsNoReview) {
    const std::string version = "Tessarix game review 1\n";
    // A valid line for the second seat, so that a row using it fails because of its other part.
    const std::string second = "seat 2 turns 0 best 0 missed 0\n";
    const std::string bad[] = {
        "",
        "seat 1 turns 4 best 1 missed 31\n" + second,   // no version line
        version + "seat 1 turns 4 best 1 missed 31\n",  // a seat missing
        version + "seat 1 turns 4 best 1 missed 31\nseat 3 turns 0 best 0 missed 0\n",
        version + "seat 1 turns 4 best 5 missed 31\n" + second,  // more best than turns
        version + "seat 1 turns 4 best 1 missed -1\n" + second,
        version + "seat 1 turns 4 best 1 missed 31 x\n" + second,
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        ReviewSummary seats[2];
        EXPECT_THROW(ParseReviewNote(text, seats), ERecord);
    }
}

// Two good games stand among six entries that must not be listed. Four of them earn a note: the
// unfinished game, the unknown language, the half text and the pipe. The unfinished save and the
// review without a game are passed over silently, as their names do not end in ".rec".
TEST_F(KeptGamesTest, TheLibraryListsNewestFirstAndSkipsDamagedFilesWithANote) {
    const std::string old = KeepGame(Folder(), record, At(2025, 1, 2, 3, 4));
    GameRecord later = record;
    later.settings.language = "russian";
    later.settings.seats[0].name = "\xC0\xED\xFF";  // 8-bit
    const std::string recent = KeepGame(Folder(), later, At(2026, 6, 7, 8, 9));
    GameRecord unfinished = record;
    unfinished.finished = false;
    const std::string cut = KeepGame(Folder(), unfinished, At(2026, 1, 1, 0, 0));
    const std::string text = FormatRecord(record);
    const std::string damaged = "20261111-111111-0000000000000000.rec";
    const std::string halfWritten = "20261111-111112-0000000000000000.rec";
    dir.Write("games/" + damaged, "Tessarix game record 1\nlanguage klingon\n");
    dir.Write("games/" + halfWritten, text.substr(0, text.size() / 2));
    dir.Write("games/" + recent + ".Xy12Zw", text);  // a save killed half-way
    dir.Write("games/20260101-000000-0000000000000000.review", "nonsense");  // an orphan
    const std::string pipe = "20261111-111113-0000000000000000.rec";
    // Opening a pipe for reading blocks until a writer comes, so the library must recognise it as
    // no regular file beforehand.
    ASSERT_EQ(::mkfifo((Folder() + pipe).c_str(), 0600), 0);  // never opened: it would wait

    const LibraryIndex index = ReadLibrary(Folder());
    ASSERT_EQ(index.games.size(), 2u);
    EXPECT_EQ(index.games[0].file, recent);
    EXPECT_EQ(index.games[0].stamp, "20260607-080900");
    EXPECT_EQ(StampText(index.games[0].stamp), "2026-06-07 08:09");
    EXPECT_EQ(index.games[0].language, "russian");
    EXPECT_EQ(index.games[0].seats[0].name, "\xC0\xED\xFF");
    EXPECT_EQ(index.games[1].file, old);
    ASSERT_EQ(index.notes.size(), 4u);
    // Each note starts with the file's name and a colon; the order of the notes is left open.
    for (const std::string& name : {halfWritten, damaged, cut, pipe}) {
        EXPECT_TRUE(std::any_of(index.notes.begin(), index.notes.end(), [&](const std::string& n) {
            return n.starts_with(name + ": ");
        })) << name;
    }
    // A folder that does not exist counts as an empty library and raises no error.
    EXPECT_TRUE(ReadLibrary(dir.Folder() + "none/").games.empty());
}

// The figures of the game in ReviewedGame.h: Ann lays FEE (6) and FAX (13), passes and
// exchanges; Bob passes three times.
TEST(GameSummary, TakesTheFiguresOfEachSeatFromTheRecord) {
    GameRecord record = FinishedGame();
    record.hints[0] = 2;
    const GameSummary summary = SummarizeGame(record, "20261218-082100-0123456789abcdef.rec");
    // The stamp is taken from the front of the file name, not from the record.
    EXPECT_EQ(summary.stamp, "20261218-082100");
    EXPECT_EQ(summary.turns, 7);
    // Ann sits in seats[0] and leads 19 to 0, so the winner is counted from 1.
    EXPECT_EQ(summary.winner, 1);
    const SeatSummary& ann = summary.seats[0];
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.score, 19);
    EXPECT_EQ(ann.turns, 4);
    EXPECT_EQ(ann.bestMove, 13);
    EXPECT_EQ(ann.bestWords, "FAX");
    EXPECT_EQ(ann.exchanges, 1);
    EXPECT_EQ(ann.hints, 2);
    EXPECT_EQ(ann.allTiles, 0);
    const SeatSummary& bob = summary.seats[1];
    EXPECT_EQ(bob.kind, SeatKind::Computer);
    EXPECT_EQ(bob.score, 0);
    EXPECT_EQ(bob.turns, 3);
    EXPECT_EQ(bob.bestWords, "");

    // Laying every tile of the rack: the same game with a hand of three tiles.
    record.settings.hand = 3;
    // FEE lays three tiles and so empties a hand of three. FAX is as long but does not add to the
    // count.
    EXPECT_EQ(SummarizeGame(record, "x").seats[0].allTiles, 1);  // FEE
}

}  // namespace
