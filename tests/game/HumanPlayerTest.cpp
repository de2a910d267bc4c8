#include "game/HumanPlayer.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/GameFixture.h"

namespace Tessarix {
namespace {

constexpr int kFresh = 2 * CellStateStride;
constexpr int kSwapped = 4 * CellStateStride;

// A human seat on its own, outside a running game: the move is on the board before the turn
// starts and Done has already been pressed.
class HumanPlayerTest : public TestSupport::GameFixture {
protected:
    HumanPlayerTest() {
        BoardGrid grid(5, 5);
        grid.SetPremium(2, 2, PremiumKind::Start);
        // B E T across row 2, the E a settled joker.
        grid.SetCell(2, 1, Code('B'));
        grid.SetCell(2, 2, Code('E') + CellStateStride);
        grid.SetCell(2, 3, Code('T'));
        board.Assign(grid);
        dictionary.AddWord("BET");
        dictionary.AddWord("BETS");
        signals.moveReady.Set();
    }

    static int Code(char letter) { return LetterSet::English().LetterCode(letter); }

    HumanPlayer MakeHuman() {
        return HumanPlayer("Ann", board, dictionary, LetterSet::English(), 7, texts, signals,
                           *link);
    }

    Dictionary dictionary;
    TurnSignals signals;
};

TEST_F(HumanPlayerTest, RegainingABoardJokerLaysTheLetterThereAndTheJokerElsewhere) {
    HumanPlayer human = MakeHuman();
    human.Rack() = {Code('E'), Code('A'), Code('X'), -1, -1, -1, -1};
    board.SetCell(2, 2, Code('E') + kSwapped);
    link->Lay(2, 4, u'S', true);

    human.TakeTurn(false);

    const std::vector<TilePlacement> expected{{Code('E'), 2, 2},
                                              {Code('S') + CellStateStride, 2, 4}};
    EXPECT_EQ(human.LastMove(), expected);
    // The E left the rack; the joker came from the board, so no rack slot changes for it.
    EXPECT_EQ(human.Rack(), (std::vector<int>{-1, Code('A'), Code('X'), -1, -1, -1, -1}));
    EXPECT_EQ(human.Score(), 3 + 1 + 1 + 1);  // BETS on plain squares
    EXPECT_TRUE(human.ExchangeList().empty());
}

TEST_F(HumanPlayerTest, DoneOnAnUnchangedBoardIsAPass) {
    HumanPlayer human = MakeHuman();
    human.Rack() = {Code('A'), Code('B'), -1, -1, -1, -1, -1};
    human.TakeTurn(false);
    EXPECT_TRUE(human.LastMove().empty());
    EXPECT_TRUE(human.ExchangeList().empty());
    EXPECT_EQ(human.Score(), 0);
    EXPECT_EQ(human.Rack(), (std::vector<int>{Code('A'), Code('B'), -1, -1, -1, -1, -1}));
}

TEST_F(HumanPlayerTest, AnExchangeTakesTheDroppedTilesOutOfTheRackAndIgnoresTheBoard) {
    HumanPlayer human = MakeHuman();
    const int joker = LetterSet::English().JokerCode();
    human.Rack() = {joker, Code('A'), Code('Q'), Code('A'), -1, -1, -1};
    link->Lay(0, 0, u'Q');  // a move that would break the rules is not looked at
    // Z and the digit are not in the rack: they must not reach the bag.
    link->DropForExchange(u"*AZ1");

    human.TakeTurn(false);

    EXPECT_EQ(human.ExchangeList(), (std::vector<int>{joker, Code('A')}));
    EXPECT_EQ(human.Rack(), (std::vector<int>{-1, -1, Code('Q'), Code('A'), -1, -1, -1}));
    EXPECT_TRUE(human.LastMove().empty());
    EXPECT_EQ(human.Score(), 0);
}

TEST_F(HumanPlayerTest, ABrokenRuleLeavesRackScoreAndBoardAsTheyWere) {
    HumanPlayer human = MakeHuman();
    human.Rack() = {Code('S'), Code('Q'), -1, -1, -1, -1, -1};
    link->Lay(0, 0, u'Q');  // not joined to BET
    const BoardGrid before = board.Snapshot();

    EXPECT_THROW(human.TakeTurn(false), ECheck);

    EXPECT_TRUE(human.LastMove().empty());
    EXPECT_EQ(human.Rack(), (std::vector<int>{Code('S'), Code('Q'), -1, -1, -1, -1, -1}));
    EXPECT_EQ(human.Score(), 0);
    EXPECT_EQ(board.Snapshot(), before);
    EXPECT_EQ(board.Cell(0, 0), Code('Q') + kFresh);
}

TEST_F(HumanPlayerTest, AStopRequestedBeforeTheWaitReturnsWithoutAMove) {
    HumanPlayer human = MakeHuman();
    human.Rack() = {Code('S'), -1, -1, -1, -1, -1, -1};
    link->Lay(2, 4, u'S');
    signals.moveReady.Reset();  // the controller reset it; the stop came just before that
    signals.stopRequested = true;

    human.TakeTurn(false);  // would wait for ever if the stop were only checked after the wait

    EXPECT_TRUE(human.LastMove().empty());
    EXPECT_EQ(human.Rack()[0], Code('S'));
    EXPECT_EQ(human.Score(), 0);
}

}  // namespace
}  // namespace Tessarix
