#include "game/TileBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "core/LetterSet.h"

namespace Tessarix {
namespace {

SecondsClock FixedClock(std::uint32_t seconds) {
    return [seconds] { return seconds; };
}

// The same shuffle computed another way: instead of erasing from a copy, walk the original and
// pick the j-th tile not taken yet.
std::vector<int> ReferenceShuffle(const std::vector<int>& tiles, std::mt19937& generator) {
    const std::size_t n = tiles.size();
    if (n < 2) return tiles;
    std::vector<int> result(n);
    std::vector<bool> taken(n, false);
    std::size_t left = n;
    const auto pick = [&](std::size_t j) {
        for (std::size_t k = 0; k < n; ++k) {
            if (taken[k]) continue;
            if (j-- == 0) {
                taken[k] = true;
                --left;
                return tiles[k];
            }
        }
        ADD_FAILURE() << "ran out of tiles";
        return -1;
    };
    for (std::size_t i = n - 1; i >= 1; --i) {
        const std::uint32_t r = generator();
        result[i] = pick(r % left);
    }
    result[0] = pick(0);
    return result;
}

TEST(TileBag, FillPutsInEveryTileInCodeOrderJokersLast) {
    const LetterSet& ru = LetterSet::Russian();
    TileBag bag(FixedClock(1));
    bag.Fill(ru.TileCounts(0));
    const std::vector<int>& tiles = bag.Tiles();
    EXPECT_EQ(tiles.size(), 80u);
    EXPECT_TRUE(std::is_sorted(tiles.begin(), tiles.end()));
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), 26), 0);  // no hard sign in the small bag
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), ru.JokerCode()), 2);
    EXPECT_EQ(tiles.back(), ru.JokerCode());

    bag.Fill(LetterSet::English().TileCounts(2));  // a second Fill starts from an empty bag
    EXPECT_EQ(bag.Tiles().size(), 166u);
}

TEST(TileBag, ShuffleFollowsTheSeededStepsExactly) {
    const LetterSet& en = LetterSet::English();
    for (std::uint32_t seconds : {0u, 1700000000u, 0xFFFFFFFFu}) {
        TileBag bag(FixedClock(seconds));
        bag.Fill(en.TileCounts(1));
        const std::vector<int> ordered = bag.Tiles();
        bag.Shuffle();

        std::mt19937 generator(seconds);
        const std::vector<int> expected = ReferenceShuffle(ordered, generator);
        EXPECT_EQ(bag.Tiles(), expected) << seconds;
        EXPECT_NE(bag.Tiles(), ordered) << seconds;

        // Exchanged tiles go on top and the whole bag is shuffled again with the same generator.
        const std::vector<int> drawn = bag.Draw(7);
        std::vector<int> after(expected.begin(), expected.end() - 7);
        const std::vector<int> returned = {drawn[2], drawn[0]};
        after.insert(after.end(), returned.begin(), returned.end());
        bag.ReturnTiles(returned);
        EXPECT_EQ(bag.Tiles(), ReferenceShuffle(after, generator)) << seconds;
    }
}

TEST(TileBag, GamesDealtInTheSameSecondGetTheSameBag) {
    std::uint32_t now = 1234;
    const SecondsClock clock = [&now] { return now; };
    const std::vector<int>& counts = LetterSet::English().TileCounts(0);

    TileBag first(clock);
    first.Fill(counts);
    first.Shuffle();
    TileBag second(clock);
    second.Fill(counts);
    second.Shuffle();
    EXPECT_EQ(first.Tiles(), second.Tiles());

    // Filling again reseeds: the same second replays the deal, the next second does not.
    first.Fill(counts);
    first.Shuffle();
    EXPECT_EQ(first.Tiles(), second.Tiles());
    ++now;
    first.Fill(counts);
    first.Shuffle();
    EXPECT_NE(first.Tiles(), second.Tiles());
}

TEST(TileBag, DrawTakesFromTheTopAndStopsWhenEmpty) {
    TileBag bag(FixedClock(7));
    bag.Fill({1, 1, 1, 1, 1});  // codes 0..4, 4 on top
    EXPECT_EQ(bag.Draw(2), (std::vector<int>{4, 3}));
    EXPECT_EQ(bag.Draw(7), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_TRUE(bag.Draw(3).empty());
}

TEST(TileBag, ReturningNothingNeitherMovesTilesNorAdvancesTheGenerator) {
    const std::vector<int>& counts = LetterSet::English().TileCounts(0);
    TileBag bag(FixedClock(42));
    TileBag twin(FixedClock(42));
    bag.Fill(counts);
    twin.Fill(counts);
    bag.Shuffle();
    twin.Shuffle();

    const std::vector<int> before = bag.Tiles();
    bag.ReturnTiles({});
    EXPECT_EQ(bag.Tiles(), before);
    // Had the empty return shuffled, the two bags would now draw different numbers.
    bag.Shuffle();
    twin.Shuffle();
    EXPECT_EQ(bag.Tiles(), twin.Tiles());
}

TEST(TileBag, BagsOfOneOrNoTileStayAsTheyAre) {
    TileBag bag(FixedClock(3));
    bag.Shuffle();
    EXPECT_TRUE(bag.IsEmpty());
    bag.ReturnTiles({5});  // before any Fill: still a valid bag
    EXPECT_EQ(bag.Tiles(), std::vector<int>{5});
    bag.ReturnTiles({6});
    EXPECT_EQ(bag.Tiles().size(), 2u);
}

TEST(TileBag, EveryTileCanReachEveryPosition) {
    constexpr int kTiles = 5;
    std::set<std::pair<int, int>> seen;  // (tile, position)
    for (std::uint32_t seconds = 0; seconds < 400; ++seconds) {
        TileBag bag(FixedClock(seconds));
        bag.Fill(std::vector<int>(kTiles, 1));
        bag.Shuffle();
        for (int position = 0; position < kTiles; ++position) {
            seen.insert({bag.Tiles()[position], position});
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTiles * kTiles));
}

}  // namespace
}  // namespace Tessarix
