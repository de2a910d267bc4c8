#include "ai/ComputerPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestBoards.h"

namespace Tessarix {
namespace {

using Testing::MakeBoard;
using Testing::MakeDictionary;
using Testing::MakeRack;

class CountingCursor : public CursorControl {
public:
    void ShowWaitCursor() override { ++shown; }
    void RestoreCursor() override { ++restored; }
    int shown = 0;
    int restored = 0;
};

// One computer seat on a board of its own.
struct Seat {
    Seat(const std::vector<std::string>& cells, const std::vector<std::string>& words,
         const std::string& rack, std::uint32_t seconds = 1)
        : dictionary(MakeDictionary(words)) {
        board.Assign(MakeBoard(cells, LetterSet::English()));
        ComputerOptions options;
        options.pause = std::chrono::milliseconds(0);
        options.clock = [seconds] { return seconds; };
        options.cursor = &cursor;
        player =
            std::make_unique<ComputerPlayer>("computer", board, dictionary, LetterSet::English(),
                                             static_cast<int>(rack.size()), signals, options);
        player->Rack() = MakeRack(rack, LetterSet::English());
    }
    Board board;
    Dictionary dictionary;
    TurnSignals signals;
    CountingCursor cursor;
    std::unique_ptr<ComputerPlayer> player;
};

constexpr int E = 4;
constexpr int Z = 25;
constexpr int Joker = 26;

TEST(ComputerPlayer, LaysTheMoveTakesTheTilesAndScores) {
    Seat seat({"A...."}, {"AZE"}, "ZEQ");
    seat.player->TakeTurn(false);
    EXPECT_EQ(seat.player->LastMove(), (std::vector<TilePlacement>{{Z, 0, 1}, {E, 0, 2}}));
    EXPECT_TRUE(seat.player->ExchangeList().empty());
    EXPECT_EQ(seat.player->Rack(), (std::vector<int>{-1, -1, 16}));
    EXPECT_EQ(seat.player->Score(), 1 + 10 + 1);
    EXPECT_TRUE(seat.signals.moveReady.IsSet());
    EXPECT_EQ(seat.cursor.shown, 1);
    EXPECT_EQ(seat.cursor.restored, 1);
    // The board is the controller's to change.
    EXPECT_EQ(seat.board.Cell(0, 1), EmptyCell);
}

TEST(ComputerPlayer, AHeldLetterTakesBackABoardJokerWhenTheWordNeedsAJoker) {
    // The board's joker shows E and the rack holds an E: the E goes onto the joker's square
    // first, then the regained joker lays the Z.
    Seat seat({".e..."}, {"EZ"}, "E");
    seat.player->TakeTurn(false);
    EXPECT_EQ(seat.player->LastMove(),
              (std::vector<TilePlacement>{{E, 0, 1}, {Z + CellStateStride, 0, 2}}));
    EXPECT_EQ(seat.player->Rack(), (std::vector<int>{-1}));
    EXPECT_EQ(seat.player->Score(), 1 + 10);
}

TEST(ComputerPlayer, AHeldLetterStaysWhenTheWordNeedsNoJoker) {
    Seat seat({".e..."}, {"EZ"}, "EZ");
    seat.player->TakeTurn(false);
    EXPECT_EQ(seat.player->LastMove(), (std::vector<TilePlacement>{{Z, 0, 2}}));
    EXPECT_EQ(seat.player->Rack(), (std::vector<int>{E, -1}));
}

TEST(ComputerPlayer, ARealJokerStaysWhenASwapServes) {
    // The word needs one joker: the swap prepared last serves, one joker is laid, and the
    // rack keeps one joker (jokers are alike).
    Seat seat({".e..."}, {"EZ"}, "*E");
    seat.player->TakeTurn(false);
    EXPECT_EQ(seat.player->LastMove(),
              (std::vector<TilePlacement>{{E, 0, 1}, {Z + CellStateStride, 0, 2}}));
    std::vector<int> rack = seat.player->Rack();
    std::sort(rack.begin(), rack.end());
    EXPECT_EQ(rack, (std::vector<int>{-1, Joker}));
}

TEST(ComputerPlayer, NoMoveGivesTilesBackAtRandomOrPasses) {
    // Over many clocks (no word fits the rack): the draw is replayed by the same clock, gives
    // back about four tiles in ten, takes them out of the rack, and sometimes gives back
    // nothing (a pass).
    std::vector<int> dealt = MakeRack("QQXXZZV", LetterSet::English());
    std::sort(dealt.begin(), dealt.end());
    int given = 0;
    int passes = 0;
    for (std::uint32_t seconds = 0; seconds < 300; ++seconds) {
        Seat seat({"A...."}, {"AB"}, "QQXXZZV", seconds);
        seat.player->TakeTurn(false);
        EXPECT_TRUE(seat.player->LastMove().empty());
        std::vector<int> back = seat.player->ExchangeList();
        std::vector<int> kept;
        for (int code : seat.player->Rack()) {
            if (code >= 0) kept.push_back(code);
        }
        EXPECT_EQ(kept.size() + back.size(), dealt.size());
        back.insert(back.end(), kept.begin(), kept.end());
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, dealt);
        given += static_cast<int>(seat.player->ExchangeList().size());
        passes += seat.player->ExchangeList().empty() ? 1 : 0;
        EXPECT_EQ(seat.player->Score(), 0);

        Seat again({"A...."}, {"AB"}, "QQXXZZV", seconds);
        again.player->TakeTurn(false);
        EXPECT_EQ(again.player->ExchangeList(), seat.player->ExchangeList());
    }
    EXPECT_GT(passes, 0);
    EXPECT_NEAR(given / (300.0 * 7), 0.4, 0.05);
}

TEST(ComputerPlayer, AStopLaysNothingAndLeavesTheRack) {
    Seat seat({".e..."}, {"EZ"}, "E");
    seat.signals.stopRequested = true;
    seat.player->TakeTurn(false);
    EXPECT_TRUE(seat.player->LastMove().empty());
    EXPECT_TRUE(seat.player->ExchangeList().empty());
    EXPECT_EQ(seat.player->Rack(), (std::vector<int>{E}));
    EXPECT_EQ(seat.player->Score(), 0);
    EXPECT_EQ(seat.cursor.restored, 1);
}

TEST(ComputerPlayer, TheFirstMoveTakesNoJokerSwap) {
    // On the first move a board joker is not looked at: E is laid as itself.
    Seat seat({".....", "....."}, {"ZE"}, "ZE");
    Board& board = seat.board;
    BoardGrid grid = board.Snapshot();
    grid.SetPremium(0, 2, PremiumKind::Start);
    board.Assign(grid);
    seat.player->TakeTurn(true);
    ASSERT_EQ(seat.player->LastMove().size(), 2u);
    EXPECT_EQ(seat.player->Score(), 11);
}

}  // namespace
}  // namespace Tessarix
