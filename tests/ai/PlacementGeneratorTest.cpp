// The expert level's list of placements against a reference written straight from the rules: for
// every line, start square and dictionary word that fits, every way the rack can fill the empty
// squares (a letter tile or a joker) is laid on a board as a human move and judged by the game's
// own move checker; what it accepts, with the points it gives, must be exactly what the
// generator lists, each placement once.
//
// Positions come from small generated dictionaries over a few letters (so that words cross and
// lie side by side a lot), on boards with premiums, holes and one to three stars, built by laying
// random placements of the generator itself, so that they hold settled jokers; racks of one to
// seven tiles, with up to two jokers; first moves included.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "CheckedMoves.h"
#include "TestBoards.h"
#include "ai/PlacementGenerator.h"
#include "ai/WordIndex.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "game/MoveChecker.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

using namespace CheckedMoves;

class Collect : public PlacementSink {
public:
    void Take(const Placement& p) override { placements.push_back(p); }
    std::vector<Placement> placements;
};

void RunWorlds(const LetterSet& letters, const char* alphabetUtf8, int worlds, std::uint32_t seed,
               int& compared, int& listed) {
    const std::string full = Utf8ToCp1251(alphabetUtf8);
    const TextTable texts(std::string("english"));
    for (int world = 0; world < worlds && !::testing::Test::HasFailure(); ++world) {
        std::mt19937 random(seed + static_cast<std::uint32_t>(world));
        std::string alphabet = full;
        std::shuffle(alphabet.begin(), alphabet.end(), random);
        alphabet.resize(std::uniform_int_distribution<std::size_t>(4, 8)(random));
        const Dictionary dictionary = MakeDictionary(random, alphabet);
        const WordIndex index(dictionary, letters);
        BoardGrid board = MakeEmptyBoard(random);
        bool firstMove = true;
        for (int step = 0; step < 10 && !::testing::Test::HasFailure(); ++step) {
            const LetterCounts rack = MakeRack(random, letters, alphabet);
            PlacementGenerator generator(board, index);
            Collect collect;
            generator.Generate(rack, firstMove, collect);
            Listing mine;
            for (const Placement& p : collect.placements) {
                const Key key = KeyOf(p, letters);
                EXPECT_EQ(mine.count(key), 0u) << "listed twice: " << Show(key, letters) << "\n"
                                               << Describe(board, letters, rack, firstMove);
                mine[key] = p.score;
            }
            const Listing expected = Reference(board, dictionary, letters, rack, firstMove, texts);
            if (!ListsAgree(mine, expected, board, letters, rack, firstMove)) return;
            ++compared;
            listed += static_cast<int>(mine.size());

            // Lay a random placement of a full rack for the next position.
            LetterCounts full7(rack.size(), 0);
            for (int i = 0; i < 7; ++i)
                ++full7[letters.LetterCode(alphabet[random() % alphabet.size()])];
            if (random() % 3 == 0) ++full7[letters.JokerCode()];
            Collect next;
            PlacementGenerator(board, index).Generate(full7, firstMove, next);
            if (next.placements.empty()) continue;
            Lay(board, next.placements[random() % next.placements.size()], letters);
            firstMove = false;
        }
    }
}

TEST(PlacementGenerator, EnglishListsMatchTheMoveChecker) {
    int compared = 0;
    int listed = 0;
    RunWorlds(LetterSet::English(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 110, 300, compared, listed);
    EXPECT_GE(compared, 1000);
    EXPECT_GT(listed, 20000);
}

TEST(PlacementGenerator, RussianListsMatchTheMoveChecker) {
    int compared = 0;
    int listed = 0;
    RunWorlds(LetterSet::Russian(), "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 110, 9000, compared,
              listed);
    EXPECT_GE(compared, 1000);
    EXPECT_GT(listed, 20000);
}

}  // namespace
}  // namespace Tessarix
