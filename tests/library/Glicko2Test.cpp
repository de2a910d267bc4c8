#include "library/Glicko2.h"

#include <gtest/gtest.h>

#include "library/LevelRatings.h"

namespace {

using namespace Tessarix;

// The worked example of the published description: a player of 1500 (deviation 200, volatility
// 0.06) beats a 1400 (30), loses to a 1550 (100) and to a 1700 (300), with tau 0.5.
TEST(Glicko2, GivesThePublishedExampleFigures) {
    const Glicko2Rating after =
        UpdateRating({1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}}, 0.5);
    EXPECT_NEAR(after.rating, 1464.06, 0.01);
    EXPECT_NEAR(after.deviation, 151.52, 0.01);
    EXPECT_NEAR(after.volatility, 0.05999, 0.00001);
}

TEST(Glicko2, APeriodWithoutGamesOnlyWidensTheDeviation) {
    const Glicko2Rating after = UpdateRating({1600, 100, 0.06}, {});
    EXPECT_EQ(after.rating, 1600);
    // sqrt(phi^2 + sigma^2) on the system's scale: phi = 100 / 173.7178 = 0.5757.
    EXPECT_NEAR(after.deviation, 100.54, 0.01);
    EXPECT_EQ(after.volatility, 0.06);
}

// One game against a fixed opponent: a win raises, a loss lowers, a draw against an equal
// leaves the rating; each narrows the deviation.
TEST(Glicko2, MovesByTheResultOfOneGame) {
    const struct {
        double score;
        int direction;  // of the rating
    } cases[] = {{1, 1}, {0.5, 0}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const Glicko2Rating after = UpdateRating({}, {{1500, 50, c.score}});
        if (c.direction == 0) {
            EXPECT_NEAR(after.rating, 1500, 1e-9);
        } else {
            EXPECT_GT((after.rating - 1500) * c.direction, 100);
        }
        EXPECT_LT(after.deviation, 350);
    }
}

TEST(LevelRatings, RiseWithTheLevelAndTheMeasuringSeatHasNone) {
    double below = 0;
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::optional<Glicko2Rating> rating = LevelRating(level);
        ASSERT_TRUE(rating.has_value());
        EXPECT_GT(rating->rating, below);
        below = rating->rating;
    }
    EXPECT_FALSE(LevelRating(0).has_value());
    EXPECT_FALSE(LevelRating(9).has_value());
}

}  // namespace
