/*
 * Checks the figures worked out for a player from a list of game summaries. Small builders make
 * the seats and games, and Games() puts five of them together so that wins, losses, a draw, two
 * languages, reviews and rated levels all occur. StatisticsOf turns that list into totals, lines
 * per language, a score history and a rating, and AllStatistics must agree with it for each
 * player. The expected numbers are tied to Games(), so a change there means working them out
 * again.
 */
#include "library/PlayerStatistics.h"

#include <gtest/gtest.h>

#include "library/LevelRatings.h"

namespace {

using namespace Tessarix;

// Leaves kind at its default, which must mean a human seat for the statistics to count it.
SeatSummary Human(const std::string& name, int score, int turns) {
    SeatSummary seat;
    seat.name = name;
    seat.score = score;
    seat.turns = turns;
    return seat;
}

// The level decides whether a game is rated: 2 and 3 have a rating, 9 is the measuring seat and
// has none.
SeatSummary Computer(int level, int score) {
    SeatSummary seat;
    seat.name = "computer";
    seat.kind = SeatKind::Computer;
    seat.level = level;
    seat.score = score;
    seat.turns = 10;
    return seat;
}

GameSummary Game(const std::string& stamp, const std::string& language, SeatSummary first,
                 SeatSummary second) {
    GameSummary game;
    game.stamp = stamp;
    game.language = language;
    game.seats[0] = std::move(first);
    game.seats[1] = std::move(second);
    return game;
}

// Newest first, as the library lists them.
std::vector<GameSummary> Games() {
    // The oldest game holds the first 80-point move; the list is newest first, so the statistics
    // must work from its end to keep QUARTZ.
    SeatSummary best = Human("Ann", 400, 10);
    best.bestMove = 80;
    best.bestWords = "QUARTZ";
    best.allTiles = 2;
    best.exchanges = 1;
    best.hints = 3;
    best.review = ReviewSummary{10, 4, 50};
    SeatSummary annReviewed = Human("Ann", 300, 10);
    annReviewed.review = ReviewSummary{10, 2, 150};
    annReviewed.bestMove = 80;
    annReviewed.bestWords = "ZAX";  // an equal later move does not take the place
    return {
        Game("20260105-000000", "english", Human("Bob", 250, 10), Human("Ann", 250, 10)),
        Game("20260104-000000", "russian", Human("Ann", 200, 10), Computer(3, 300)),
        Game("20260103-000000", "english", Human("Ann", 100, 20), Computer(9, 90)),
        Game("20260102-000000", "english", Computer(2, 350), std::move(annReviewed)),
        Game("20260101-000000", "english", std::move(best), Computer(2, 350)),
    };
}

// Ann's scores are 250, 200, 100, 300 and 400, together 1250 in 60 turns, an average of 250 a
// game. The reviews cover 20 of those turns and miss 50 + 150 points, so missed per turn is 200 /
// 20 = 10 and unreviewed turns stay out of the division. Her Russian game has no review, which
// gives -1 rather than 0.
TEST(PlayerStatistics, CountsEveryGameOfThePlayerAllTogetherAndPerLanguage) {
    const PlayerStatistics ann = StatisticsOf(Games(), "Ann");
    const struct {
        const char* what;
        // Refers into `ann`, which must therefore outlive the table.
        const StatisticsLine& line;
        int games, wins, losses, draws;
        double average, perTurn, missed;
    } cases[] = {
        {"all", ann.all, 5, 2, 2, 1, 250, 1250.0 / 60, 200.0 / 20},
        {"english", ann.languages.at("english"), 4, 2, 1, 1, 262.5, 1050.0 / 50, 10},
        {"russian", ann.languages.at("russian"), 1, 0, 1, 0, 200, 20, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.line.games, c.games);
        EXPECT_EQ(c.line.wins, c.wins);
        EXPECT_EQ(c.line.losses, c.losses);
        EXPECT_EQ(c.line.draws, c.draws);
        EXPECT_DOUBLE_EQ(c.line.AverageScore(), c.average);
        EXPECT_DOUBLE_EQ(c.line.AveragePerTurn(), c.perTurn);
        EXPECT_DOUBLE_EQ(c.line.MissedPerTurn(), c.missed);
    }
    EXPECT_EQ(ann.all.bestGame, 400);
    EXPECT_EQ(ann.all.bestGameStamp, "20260101-000000");
    EXPECT_EQ(ann.all.bestMove, 80);
    EXPECT_EQ(ann.all.bestMoveWords, "QUARTZ");
    EXPECT_EQ(ann.all.allTiles, 2);
    EXPECT_EQ(ann.all.exchanges, 1);
    EXPECT_EQ(ann.all.hints, 3);
    ASSERT_EQ(ann.scores.size(), 5u);
    EXPECT_EQ(ann.scores.front().stamp, "20260101-000000");  // oldest first
    EXPECT_EQ(ann.scores.back().score, 250);
    // Bob is met first in the list, yet Ann comes first here; each name appears once and the
    // computer is left out.
    EXPECT_EQ(HumanPlayers(Games()), (std::vector<std::string>{"Ann", "Bob"}));
}

// Only games against a level with a rating move it, oldest first: a win over level 2, a loss
// to level 2, a loss to level 3 (the game against the measuring seat and the one against Bob
// count for nothing).
TEST(PlayerStatistics, TheRatingMovesOnlyAfterGamesAgainstTheComputersLevels) {
    const PlayerStatistics ann = StatisticsOf(Games(), "Ann");
    EXPECT_EQ(ann.ratedGames, 3);
    Glicko2Rating expected;
    const Glicko2Rating two = *LevelRating(2);
    const Glicko2Rating three = *LevelRating(3);
    // One update per game, each starting from the result of the one before. Putting the three
    // games into a single call would rate them as one period and give other figures.
    expected = UpdateRating(expected, {{two.rating, two.deviation, 1}});
    expected = UpdateRating(expected, {{two.rating, two.deviation, 0}});
    expected = UpdateRating(expected, {{three.rating, three.deviation, 0}});
    EXPECT_DOUBLE_EQ(ann.rating.rating, expected.rating);
    EXPECT_DOUBLE_EQ(ann.rating.deviation, expected.deviation);

    const PlayerStatistics bob = StatisticsOf(Games(), "Bob");
    EXPECT_EQ(bob.ratedGames, 0);
    // With no rated game Bob keeps the starting rating, though his draw with Ann still counts in
    // his totals.
    EXPECT_EQ(bob.rating.rating, 1500);
    EXPECT_EQ(bob.all.draws, 1);
}

TEST(PlayerStatistics, AllPlayersAtOnceGiveWhatEachGivesAlone) {
    const std::vector<GameSummary> games = Games();
    const std::map<std::string, PlayerStatistics> all = AllStatistics(games);
    // Two entries for five games: computer seats get none, and the game between Ann and Bob counts
    // for both.
    ASSERT_EQ(all.size(), 2u);
    for (const auto& [name, figures] : all) {
        SCOPED_TRACE(name);
        const PlayerStatistics alone = StatisticsOf(games, name);
        EXPECT_EQ(figures.all.games, alone.all.games);
        EXPECT_EQ(figures.all.points, alone.all.points);
        EXPECT_EQ(figures.all.bestMoveWords, alone.all.bestMoveWords);
        EXPECT_DOUBLE_EQ(figures.rating.rating, alone.rating.rating);
        EXPECT_EQ(figures.scores.size(), alone.scores.size());
    }
}

}  // namespace
