// The computer's move is judged as a human's before it is played: tiles from its rack, on free
// squares of the board, words of the dictionary. A refused move is never played: the best
// move the judge accepts is.

#include "game/ComputerMoveCheck.h"

#include <gtest/gtest.h>

#include "TestBoards.h"
#include "ai/ComputerPlayer.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

using Testing::MakeBoard;
using Testing::MakeDictionary;
using Testing::MakeRack;

constexpr int A = 0;
constexpr int E = 4;
constexpr int Z = 25;
constexpr int J = CellStateStride;  // added to a letter: a joker showing it

struct JudgeCase {
    const char* name;
    const char* board;
    const char* rack;
    std::vector<TilePlacement> move;
    std::string refusal;  // empty: accepted
};

void PrintTo(const JudgeCase& c, std::ostream* out) {
    *out << c.name;
}

const JudgeCase kJudged[] = {
    {"AWordFromTheRack", "A.....", "ZEQ", {{Z, 0, 1}, {E, 0, 2}}, ""},
    {"ATileTheRackLacks", "A.....", "EQQ", {{Z, 0, 1}, {E, 0, 2}}, "a tile the rack does not hold"},
    {"AJokerTheRackLacks",
     "A.....",
     "EQQ",
     {{Z + J, 0, 1}, {E, 0, 2}},
     "a tile the rack does not hold"},
    {"ANonWord", "A.....", "ZEQ", {{E, 0, 1}, {Z, 0, 2}}, "the word AEZ is not in the dictionary"},
    {"ATakenSquare", "A.....", "ZEQ", {{Z, 0, 0}, {E, 0, 1}}, "a tile on a taken square"},
    {"OffTheBoard", "A.....", "ZEQ", {{Z, 0, 6}}, "a tile off the board"},
    // E laid on the board joker showing E frees it for the Z.
    {"AJokerTakenBackAndLaid", ".e....", "E", {{E, 0, 1}, {Z + J, 0, 2}}, ""},
    {"AJokerTakenBackWithoutItsLetter",
     ".e....",
     "Z",
     {{E, 0, 1}, {Z + J, 0, 2}},
     "a tile the rack does not hold"},
    {"ALetterOverAnotherJokersLetter",
     ".e....",
     "A",
     {{A, 0, 1}, {Z + J, 0, 2}},
     "a tile on a taken square"},
};

class ComputerMoveJudge : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(ComputerMoveJudge, RefusesWhatAHumanCouldNotPlay) {
    const JudgeCase& c = GetParam();
    Board board;
    board.Assign(MakeBoard({c.board}, LetterSet::English()));
    const Dictionary dictionary = MakeDictionary({"AZE", "EZ", "AE"});
    const TextTable texts("english");
    EXPECT_EQ(ComputerMoveRefusal(board, dictionary, LetterSet::English(), texts, c.move,
                                  MakeRack(c.rack, LetterSet::English()), false),
              c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputerMoveJudge, ::testing::ValuesIn(kJudged),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the level, a move the judge refuses (here: any that lays a Z, as a damaged index
// might offer) is not played; the highest-scoring accepted one is.
TEST(ComputerMoveJudge, ARefusedMoveGivesWayToTheBestAcceptedOne) {
    for (const int level : {1, 2, 3, 4, kTopScoreLevel}) {
        Board board;
        board.Assign(MakeBoard({"A....."}, LetterSet::English()));
        Dictionary dictionary = MakeDictionary({"AZE", "AE"});
        TurnSignals signals;
        ComputerOptions options;
        options.difficult = level;
        options.pause = std::chrono::milliseconds(0);
        std::vector<std::vector<TilePlacement>> judged;
        options.judge = [&](const std::vector<TilePlacement>& move, const std::vector<int>& rack,
                            bool) {
            judged.push_back(move);
            EXPECT_EQ(rack, MakeRack("ZEQ", LetterSet::English()));
            const bool laysZ = std::any_of(move.begin(), move.end(), [](const TilePlacement& t) {
                return CellLetter(t.cellValue) == Z;
            });
            return laysZ ? std::string("no Z") : std::string();
        };
        ComputerPlayer player("computer", board, dictionary, LetterSet::English(), 3, signals,
                              options);
        player.Rack() = MakeRack("ZEQ", LetterSet::English());
        player.TakeTurn(false);
        // Every level's own choice is the Z word; only then comes the accepted one.
        ASSERT_GE(judged.size(), 2u) << level;
        EXPECT_EQ(judged.front(), (std::vector<TilePlacement>{{Z, 0, 1}, {E, 0, 2}})) << level;
        EXPECT_EQ(judged.back(), player.LastMove()) << level;
        EXPECT_EQ(player.LastMove(), (std::vector<TilePlacement>{{E, 0, 1}})) << level;
        EXPECT_EQ(player.Score(), 2) << level;
        EXPECT_EQ(player.Rack(), (std::vector<int>{Z, -1, 16})) << level;
    }
}

}  // namespace
}  // namespace Tessarix
