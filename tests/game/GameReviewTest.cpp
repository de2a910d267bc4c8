#include "game/GameReview.h"

#include <gtest/gtest.h>

#include <atomic>

#include "game/RecordFile.h"
#include "support/ReviewedGame.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

class GameReviewTest : public ::testing::Test {
protected:
    GameReviewTest() { TestSupport::WriteReviewedGameFiles(dir); }

    GameReview Review(const GameRecord& record) {
        const std::optional<GameReview> review = ReviewRecordIn(record, dir.Folder());
        EXPECT_TRUE(review.has_value());
        return review.value_or(GameReview{});
    }

    TestSupport::TempDir dir;
    const GameRecord record = TestSupport::ReviewedGame();
};

// A word of the offensive-word list beside the dictionary is never the best placement shown,
// unless the review is asked for the full list.
TEST_F(GameReviewTest, TheBestPlacementLeavesOutTheOffensiveWordsUnlessAskedNotTo) {
    dir.Write("english.offensive", "FAX\n");
    const std::optional<GameReview> full = ReviewRecordIn(record, dir.Folder(), nullptr, false);
    const std::optional<GameReview> avoiding = ReviewRecordIn(record, dir.Folder());
    ASSERT_TRUE(full && avoiding);
    // A best move of two parts reads FIRST+SECOND; the word may be either part.
    const auto playsFax = [](const std::string& best) {
        return ("+" + best + "+").find("+FAX+") != std::string::npos;
    };
    EXPECT_TRUE(playsFax(full->rows[0].best.word)) << full->rows[0].best.word;
    ASSERT_EQ(avoiding->rows.size(), full->rows.size());
    for (const ReviewRow& row : avoiding->rows)
        EXPECT_FALSE(playsFax(row.best.word)) << "turn " << row.turn << ": " << row.best.word;
}

// The figures of the game in ReviewedGame.h, worked out there by hand.
TEST_F(GameReviewTest, ListsEveryHumanTurnBesideTheBestPlacement) {
    const GameReview review = Review(record);
    struct Expected {
        int turn;
        TurnKind kind;
        int played;
        const char* best;
        int bestScore;
        int missed;
    };
    const Expected expected[] = {
        {1, TurnKind::Move, 6, "FAX+FEE", 19, 13},
        {3, TurnKind::Move, 13, "FAX+ZEE", 25, 12},
        {5, TurnKind::Pass, 0, "ZEE", 12, 12},
        {7, TurnKind::Exchange, 0, "ZEE", 12, 12},
    };
    ASSERT_EQ(review.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ReviewRow& row = review.rows[i];
        const Expected& want = expected[i];
        SCOPED_TRACE("turn " + std::to_string(want.turn));
        EXPECT_EQ(row.turn, want.turn);
        EXPECT_EQ(row.seat, 1);
        EXPECT_EQ(row.kind, want.kind);
        EXPECT_EQ(row.played, want.played);
        EXPECT_TRUE(row.best.found);
        EXPECT_EQ(row.best.word, want.best);
        EXPECT_EQ(row.best.score, want.bestScore);
        EXPECT_EQ(row.missed, want.missed);
    }
    EXPECT_EQ(review.rows[0].words, (std::vector<RecordWord>{{"FEE", 6}}));
    EXPECT_EQ(review.rows[3].given, 1);
    // The first move's best covers the star (3, 3).
    const ReviewBest& first = review.rows[0].best;
    const int from = first.across ? first.column : first.row;
    const int line = first.across ? first.row : first.column;
    EXPECT_EQ(line, 3);
    EXPECT_TRUE(from <= 3 && 3 <= from + 2) << from;
    // The second move's best uses the F on the board: FAX down from it, as played, and ZEE too.
    EXPECT_EQ(review.rows[1].best, (ReviewBest{true, "FAX+ZEE", 3, 1, false, 25}));

    EXPECT_EQ(review.seats[0], (ReviewSummary{4, 0, 49}));
    EXPECT_EQ(review.seats[1], ReviewSummary{});  // the computer's turns are not reviewed
}

// A game brought back from its file, or a game that went on after a restart, reviews the same.
TEST_F(GameReviewTest, AReadBackRecordGivesTheSameReview) {
    const GameReview played = Review(record);
    ASSERT_TRUE(WriteRecordFile(dir.File("lastgame.rec"), record));
    EXPECT_EQ(Review(ReadRecordFile(dir.File("lastgame.rec"))), played);
    EXPECT_EQ(Review(ParseRecord(FormatRecord(record))), played);
}

// ZEE is only among the player's own words: without them the pass and the exchange lose nothing,
// as no word can be laid.
TEST_F(GameReviewTest, CountsThePlayersOwnWords) {
    std::filesystem::remove(dir.File("english.cus"));
    const GameReview review = Review(record);
    ASSERT_EQ(review.rows.size(), 4u);
    EXPECT_FALSE(review.rows[2].best.found);
    EXPECT_EQ(review.rows[2].missed, 0);
    EXPECT_EQ(review.seats[0], (ReviewSummary{4, 3, 13}));
}

// With Bob at the device too his passes are reviewed on their own: on turn 2 (FEE alone on the
// board) his rack NIBOVGO lays no word; on turns 4 and 6 OX fits before the X of FAX (5, 0):
// O 1 + X 8 = 9. Bob: 18 missed, the best played on 1 turn of 3; Ann's figures stay.
TEST_F(GameReviewTest, EachHumanSeatIsSummedUpOnItsOwn) {
    GameRecord both = record;
    both.settings.seats[1].type = SeatKind::Human;
    const GameReview review = Review(both);
    ASSERT_EQ(review.rows.size(), 7u);
    std::vector<int> bobsBest;
    for (const ReviewRow& row : review.rows) {
        if (row.seat == 2) bobsBest.push_back(row.best.score);
    }
    EXPECT_EQ(bobsBest, (std::vector<int>{0, 9, 9}));
    EXPECT_EQ(review.rows[3].best, (ReviewBest{true, "OX", 5, 0, true, 9}));
    EXPECT_EQ(review.seats[0], (ReviewSummary{4, 0, 49}));
    EXPECT_EQ(review.seats[1], (ReviewSummary{3, 1, 18}));
}

TEST_F(GameReviewTest, StopsWhenAsked) {
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(ReviewRecordIn(record, dir.Folder(), &stop).has_value());
}

TEST_F(GameReviewTest, ARecordThatDoesNotReplayOrMissingFilesThrow) {
    GameRecord wrong = record;
    wrong.turns[2].score = 14;
    wrong.turns[2].totals[0] = 20;
    EXPECT_THROW(ReviewRecordIn(wrong, dir.Folder()), ERecord);
    std::filesystem::remove(dir.File("Plain.tbl"));
    EXPECT_THROW(ReviewRecordIn(record, dir.Folder()), ERecord);
}

}  // namespace
