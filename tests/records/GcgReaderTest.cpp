// GCG files as other programs write them, written here by hand from the format's description:
// what each kind of line reads as, the game they replay to on our board, and the files refused
// with their line named.

#include <gtest/gtest.h>

#include <string>

#include "ai/WordIndex.h"
#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "records/GcgReader.h"
#include "records/ImportedReplay.h"
#include "records/ImportedReview.h"

namespace {

using namespace Tessarix;

BoardGrid Classic() {
    return ReadBoardTable(TESSARIX_SOURCE_DIR "/data/Classic.tbl");
}

// Another program's game: a bingo with its bonus and the star's double word, an exchange
// written as a count, a joker that scores nothing there, a phony withdrawn, a challenge's
// points, a time penalty, notes, and no end: the game is incomplete.
const char* const kClubGame =
    "#character-encoding UTF-8\r\n"
    "#player1 Ann Ann Smith\r\n"
    "#player2 Bob Bob Jones\r\n"
    "#title Club night\r\n"
    ">Ann: AEINRST 8D RETAINS +66 66\r\n"
    "#note Opening bingo\r\n"
    "second line of the note\r\n"
    ">Bob: CDLNOUU -2 +0 0\r\n"
    ">Ann: ?DEILOT G7 D.zE +6 72\r\n"
    ">Bob: CDLNOUV J4 CLOU. +14 14\r\n"
    ">Bob: CDLNOUV -- -14 0\r\n"
    ">Ann: EILOTTU (challenge) +5 77\r\n"
    "\r\n"
    ">Bob: (time) -10 -10\r\n";

TEST(GcgReader, EachKindOfLineReadsAsTheFormatIntends) {
    const ImportedGame game = ReadGcg(kClubGame);
    EXPECT_FALSE(game.record.has_value());
    EXPECT_EQ(game.language, "english");
    EXPECT_EQ(game.names[0], "Ann Smith");
    EXPECT_EQ(game.names[1], "Bob Jones");
    ASSERT_EQ(game.turns.size(), 7u);

    struct Expected {
        int line;
        int seat;
        ImportedKind kind;
        const char* rack;
        int score;
        int total;
    };
    const Expected expected[] = {
        {5, 1, ImportedKind::Move, "AEINRST", 66, 66},
        {8, 2, ImportedKind::Exchange, "CDLNOUU", 0, 0},
        {9, 1, ImportedKind::Move, "*DEILOT", 6, 72},
        {10, 2, ImportedKind::Move, "CDLNOUV", 14, 14},
        {11, 2, ImportedKind::Withdrawn, "CDLNOUV", -14, 0},
        {12, 1, ImportedKind::Challenge, "EILOTTU", 5, 77},
        {14, 2, ImportedKind::TimePenalty, "", -10, -10},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        const ImportedTurn& turn = game.turns[i];
        EXPECT_EQ(turn.line, expected[i].line);
        EXPECT_EQ(turn.seat, expected[i].seat);
        EXPECT_EQ(turn.kind, expected[i].kind);
        EXPECT_EQ(turn.rack, expected[i].rack);
        EXPECT_EQ(turn.fileScore, expected[i].score);
        EXPECT_EQ(turn.fileTotal, expected[i].total);
    }
    EXPECT_EQ(game.turns[1].count, 2);
    EXPECT_EQ(game.turns[1].tiles, "");
    ASSERT_EQ(game.turns[0].notes.size(), 1u);
    EXPECT_EQ(game.turns[0].notes[0], "Opening bingo\nsecond line of the note");
    // D.zE down from G7: the "." is the A of RETAINS, the small z a joker.
    const ImportedTurn& daze = game.turns[2];
    EXPECT_FALSE(daze.across);
    const std::vector<RecordPlacement> tiles = {
        {6, 6, 3, false, false}, {8, 6, 25, true, false}, {9, 6, 4, false, false}};
    EXPECT_EQ(daze.placements, tiles);
}

TEST(GcgReader, AnotherProgramsGameReplaysWithOurScoresBesideTheFiles) {
    Dictionary dictionary;
    dictionary.AddWord("RETAINS");
    dictionary.AddWord("DAZE");
    const std::vector<ImportedPosition> positions =
        ReplayImported(ReadGcg(kClubGame), Classic(), dictionary);
    ASSERT_EQ(positions.size(), 8u);
    // Ours: RETAINS 7 with its R on a double letter, no bonus, the star no double word.
    EXPECT_EQ(positions[1].ourScore, 8);
    // D on a double letter, A, the joker z scoring its letter on a double letter, E.
    EXPECT_EQ(positions[3].ourScore, 4 + 1 + 20 + 1);
    EXPECT_TRUE(positions[3].unknownWords.empty());
    // The phony is marked, laid, and gone again with its points when withdrawn.
    ASSERT_EQ(positions[4].unknownWords, std::vector<std::string>{"CLOUS"});
    EXPECT_FALSE(positions[4].board.IsEmpty(3, 9));
    EXPECT_EQ(positions[4].ourTotals[1], 9);
    EXPECT_TRUE(positions[5].board.IsEmpty(3, 9));
    EXPECT_EQ(positions[5].ourTotals[1], 0);
    EXPECT_TRUE(positions[5].board == positions[3].board);
    // Challenges and time are not ours to score; the file's totals stay beside.
    const ImportedPosition& last = positions.back();
    EXPECT_EQ(last.ourTotals[0], 34);
    EXPECT_EQ(last.ourTotals[1], 0);
    EXPECT_EQ(last.fileTotals[0], 77);
    EXPECT_EQ(last.fileTotals[1], -10);
    EXPECT_EQ(last.racks[0], "EILOTTU");
}

TEST(GcgReader, TheReviewWeighsEachTurnWithARackAgainstOurBestPlacement) {
    Dictionary dictionary;
    dictionary.AddWord("RETAINS");
    dictionary.AddWord("DAZE");
    const ImportedGame game = ReadGcg(kClubGame);
    const std::vector<ImportedPosition> positions = ReplayImported(game, Classic(), dictionary);
    const std::optional<GameReview> review =
        ReviewImported(game, positions, WordIndex::For(dictionary, LetterSet::English()));
    ASSERT_TRUE(review.has_value());
    // The moves, the exchange and the phony; not the withdrawal, challenge or time.
    ASSERT_EQ(review->rows.size(), 4u);
    const int turns[] = {1, 2, 3, 4};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(review->rows[i].turn, turns[i]);
    // A first word of seven tiles of 1 scores 8 at best here: one double letter, no bonus.
    EXPECT_TRUE(review->rows[0].best.found);
    EXPECT_EQ(review->rows[0].best.score, 8);
    EXPECT_EQ(review->rows[0].missed, 0);
    EXPECT_EQ(review->rows[1].kind, TurnKind::Exchange);
    EXPECT_EQ(review->rows[1].given, 2);
    EXPECT_EQ(review->rows[2].played, 26);
    EXPECT_EQ(review->seats[0].turns, 2);
    EXPECT_EQ(review->seats[1].turns, 2);
}

TEST(GcgReader, TilesBeyondOurBagAreMarkedNotRefused) {
    Dictionary dictionary;
    const std::vector<ImportedPosition> positions = ReplayImported(
        ReadGcg(">A: ZZ 8G ZZ +20 20\n>B: QQ H7 Q.Q +10 10\n"), Classic(), dictionary);
    EXPECT_EQ(positions[1].beyondBag, "Z");
    EXPECT_EQ(positions[2].beyondBag, "QZ");
    EXPECT_EQ(positions[1].unknownWords, std::vector<std::string>{"ZZ"});
}

TEST(GcgReader, EncodingsAndLetters) {
    // ISO-8859-1 without the encoding line: the guillemets are its bytes, the same in ours.
    const ImportedGame latin = ReadGcg("#player1 Ann Ann \xABthe Bold\xBB\n>Ann: ABC - +0 0\n");
    EXPECT_EQ(latin.names[0], "Ann \xABthe Bold\xBB");
    // Russian in UTF-8: a small letter is a joker, Ё is read as Е.
    const ImportedGame russian = ReadGcg(
        "#character-encoding UTF-8\n#player1 Аня Аня\n#player2 Боря Борис\n"
        ">Аня: КОТЁ?АБ 8G КОт +5 5\n>Боря: ЁЖИК - +0 0\n");
    EXPECT_EQ(russian.language, "russian");
    EXPECT_EQ(russian.names[1], "\xC1\xEE\xF0\xE8\xF1");
    EXPECT_EQ(russian.turns[0].rack, "\xCA\xCE\xD2\xC5*\xC0\xC1");
    EXPECT_EQ(russian.turns[1].rack, "\xC5\xC6\xC8\xCA");
    ASSERT_EQ(russian.turns[0].placements.size(), 3u);
    EXPECT_TRUE(russian.turns[0].placements[2].joker);
    EXPECT_EQ(russian.turns[0].placements[2].letter, 18);  // Т
    // Tiles already on the board may be given in brackets instead of ".".
    const ImportedGame brackets = ReadGcg(">A: CAT 8H CAT +5 5\n>B: S 8H (CAT)S +6 6\n");
    ASSERT_EQ(brackets.turns[1].placements.size(), 1u);
    EXPECT_EQ(brackets.turns[1].placements[0].column, 10);
    EXPECT_EQ(brackets.turns[1].length, 4);
}

TEST(GcgReader, FilesThatCannotBeReadNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"#character-encoding KOI8-R\n", "line 1: the encoding KOI8-R is not UTF-8 or ISO-8859-1"},
        {"#character-encoding UTF-8\n#player1 A A\n>A: \xC3\x28 - +0 0\n",
         "line 3: is not UTF-8 text"},
        {">A: ABC - +0 0\nhello\n", "line 2: is neither a turn (\">\") nor a pragma (\"#\")"},
        {">A ABC - +0 0\n", "line 1: has no \":\" after the player"},
        {">A: AEINRST 8D RETAINS 66\n",
         "line 1: has no points (\"+N\" or \"-N\") before the total"},
        {">A: AEINRST 8D RETAINS +66\n",
         "line 1: has no points (\"+N\" or \"-N\") before the total"},
        {">A: AEINRST 8D RETAINS +66 x\n", "line 1: ends without the player's total"},
        {">A: - +0 0\n>B: - +0 0\n>C: - +0 0\n", "line 3: the player C is neither of the two"},
        {">A: AEINRST 8 RETAINS +66 66\n", "line 1: \"8\" names no square"},
        {">A: AEINRST 8D RET1INS +66 66\n", "line 1: \"1\" is not a letter of the game"},
        {">A: AEINRST 8D RE(TAINS +66 66\n", "line 1: the tiles' brackets do not pair"},
        {">A: ABC 8D ABC extra +0 0\n", "line 1: has more than a turn's words"},
        {">A: ABC -0 +0 0\n", "line 1: exchanges no tiles"},
        {">A: ABC +0 0\n", "line 1: gives a rack and nothing it did"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadGcg(c.text);
            ADD_FAILURE() << "read";
        } catch (const ERecord& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(GcgReader, MovesOurBoardCannotTakeNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {">A: AEINRST 8J RETAINS +66 66\n", "line 1: the move runs off the board"},
        {">A: CAT 8H CAT +5 5\n>B: DOG H8 DOG +5 5\n",
         "line 2: the move lays a tile on a covered square"},
        {">A: CAT 8H C.T +5 5\n", "line 1: the move runs through an empty square"},
        {">A: CAT 8H CAT +5 5\n>B: -- -5 0\n",
         "line 2: withdraws a move the player did not just make"},
    };
    const Dictionary dictionary;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReplayImported(ReadGcg(c.text), Classic(), dictionary);
            ADD_FAILURE() << "replayed";
        } catch (const ERecord& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
