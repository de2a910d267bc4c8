/*
 * Checks the English and Russian letter sets against fixed numbers: bag sizes, alphabets, letter
 * values and the results for characters and codes outside the set. One numbering runs through it:
 * a letter's code is its index in the alphabet, the joker takes the code just after the last
 * letter, and the tile counts of a bag are indexed by those same codes.
 */
#include "core/LetterSet.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/Cell.h"
#include "core/Cp1251.h"

namespace Tessarix {
namespace {

int Total(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

TEST(LetterSet, BagSizesHoldTheTabledNumberOfTiles) {
    struct Case {
        const LetterSet& set;
        int pool;
        int tiles;
    } cases[] = {
        {LetterSet::English(), 0, 65},  {LetterSet::English(), 1, 100},
        {LetterSet::English(), 2, 166}, {LetterSet::Russian(), 0, 80},
        {LetterSet::Russian(), 1, 131}, {LetterSet::Russian(), 2, 211},
    };
    // Two checks per bag: the sum catches a wrong count, the length a missing or extra kind of
    // tile.
    for (const Case& c : cases) {
        EXPECT_EQ(Total(c.set.TileCounts(c.pool)), c.tiles);
        EXPECT_EQ(static_cast<int>(c.set.TileCounts(c.pool).size()), c.set.TileKinds());
    }
}

TEST(LetterSet, AlphabetsAndJokerCodes) {
    EXPECT_EQ(LetterSet::English().Alphabet(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(LetterSet::English().JokerCode(), 26);
    EXPECT_EQ(LetterSet::Russian().Alphabet(), Utf8ToCp1251("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"));
    EXPECT_EQ(LetterSet::Russian().JokerCode(), 32);
    // The 32 Russian letters take codes 0 to 31. Ё is not among them, so it has no code.
    EXPECT_EQ(LetterSet::Russian().LetterCode(Utf8ToCp1251("Ё")[0]), -1);
}

TEST(LetterSet, ValuesAndCountsOfSampleLetters) {
    const LetterSet& en = LetterSet::English();
    EXPECT_EQ(en.LetterValue('Q'), 10);
    EXPECT_EQ(en.LetterValue('D'), 2);
    EXPECT_EQ(en.TileCounts(2)[en.LetterCode('E')], 20);
    EXPECT_EQ(en.TileCounts(1)[en.JokerCode()], 2);
    EXPECT_EQ(en.TileCounts(2)[en.JokerCode()], 5);

    const LetterSet& ru = LetterSet::Russian();
    const char hardSign = Utf8ToCp1251("Ъ")[0];
    EXPECT_EQ(ru.LetterValue(hardSign), 10);
    EXPECT_EQ(ru.TileCounts(0)[ru.LetterCode(hardSign)], 0);  // no hard sign in the small bag
    EXPECT_EQ(ru.TileCounts(0)[ru.JokerCode()], 2);
    EXPECT_EQ(ru.TileCounts(2)[ru.JokerCode()], 6);
    EXPECT_EQ(ru.LetterValue(Utf8ToCp1251("Я")[0]), 3);
}

TEST(LetterSet, LetterFunctionsAtTheirEdges) {
    // The joker's code 26 still has a sign to show; 27 and -1 lie just outside the codes and show
    // a blank. Small letters are not folded to capitals.
    const LetterSet& en = LetterSet::English();
    EXPECT_EQ(en.ShownLetter(26), '*');
    EXPECT_EQ(en.ShownLetter(27), ' ');
    EXPECT_EQ(en.ShownLetter(-1), ' ');
    EXPECT_EQ(en.ShownLetter(0), 'A');
    EXPECT_EQ(en.LetterCode('*'), 26);
    EXPECT_EQ(en.LetterCode('a'), -1);
    EXPECT_EQ(en.LetterCode('?'), -1);
    EXPECT_EQ(en.LetterValue('*'), 0);
    EXPECT_EQ(en.LetterValue('1'), 0);
}

TEST(LetterSet, SquareValueCountsTheLetterAJokerShows) {
    const LetterSet& en = LetterSet::English();
    // A joker on the board is worth the letter it shows, so Q gives 10 either way; in a rack it
    // shows none and is worth 0.
    EXPECT_EQ(en.SquareValue(MakeCell(16, CellState::SettledJoker)), 10);  // 50: a joker as Q
    EXPECT_EQ(en.SquareValue(16), 10);
    EXPECT_EQ(en.SquareValue(MakeCell(25, CellState::FreshJoker)), 10);
    EXPECT_EQ(en.SquareValue(en.JokerCode()), 0);  // a joker in a rack
}

}  // namespace
}  // namespace Tessarix
