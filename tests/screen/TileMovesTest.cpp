// Tiles laid, moved and taken back with the stylus: taps, drags and drops on the real windows,
// checked on the board's cells and the panels' lists.

#include "ScreenFixture.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

class TileMovesTest : public TestSupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Start();
        SetBoard({". . . . .",  //
                  ". C A T .",  //
                  ". . . . .",  //
                  ". . . . .",  //
                  ". . . . ."},
                 {"11111",  //
                  "11111",  //
                  "11111",  //
                  "11110",  //
                  "11111"});
        SetRack("DOGS");
        // The game asks for a move.
        ui->Main().EnableInput();
    }
    Selection& Picked() { return Screen().TileSelection(); }
};

TEST_F(TileMovesTest, ATappedRackTileIsLaidOnTheTappedSquareAndCanBeMovedOn) {
    Tap(RackWidget(), RackSlot(1));
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 1, 0));
    EXPECT_EQ(Rack(), "DOGS");

    Tap(BoardWidget(), Square(2, 2));
    EXPECT_EQ(Board()[2], ". . O+ . .");
    EXPECT_EQ(Rack(), "DGS");
    EXPECT_TRUE(Picked().IsSelected(&Screen().BoardView(), 2, 2));

    Tap(BoardWidget(), Square(3, 0));
    EXPECT_EQ(Board()[2], ". . . . .");
    EXPECT_EQ(Board()[3], "O+ . . . .");
    EXPECT_TRUE(failures.empty());
}

TEST_F(TileMovesTest, TapsThatBreakNoRuleAndLayNothingChangeNothing) {
    // Nothing selected: a settled tile and an empty square.
    Tap(BoardWidget(), Square(1, 1));
    Tap(BoardWidget(), Square(0, 0));
    // A selected tile tapped on a settled tile and on the hole at (3, 4).
    Tap(RackWidget(), RackSlot(0));
    Tap(BoardWidget(), Square(1, 2));
    Tap(BoardWidget(), Square(3, 4));
    EXPECT_EQ(Board(), (std::vector<std::string>{". . . . .", ". C A T .", ". . . . .", ". . . . .",
                                                 ". . . . ."}));
    EXPECT_EQ(Rack(), "DOGS");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 0, 0));
}

TEST_F(TileMovesTest, ATileDraggedToAnEmptySquareIsLaidThereAndSelected) {
    Drag(RackWidget(), RackSlot(2), BoardWidget(), Square(0, 2));
    EXPECT_EQ(Board()[0], ". . G+ . .");
    EXPECT_EQ(Rack(), "DOS");
    EXPECT_TRUE(Picked().IsSelected(&Screen().BoardView(), 0, 2));
    EXPECT_FALSE(Screen().Drag().GetHandle()->isVisible());

    // A fresh tile can be dragged on to another square.
    Drag(BoardWidget(), Square(0, 2), BoardWidget(), Square(2, 3));
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Board()[2], ". . . G+ .");
}

struct RefusedDrop {
    const char* name;
    // Where the stylus comes up: a widget of the screen and a point of it.
    std::function<std::pair<QWidget*, QPoint>(TestSupport::ScreenFixture&)> where;
};

void PrintTo(const RefusedDrop& drop, std::ostream* out) {
    *out << drop.name;
}

class RefusedDropTest : public TileMovesTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedDropTest, ReturnsTheTileToTheEndOfTheRack) {
    Drag(BoardWidget(), Square(0, 0), BoardWidget(), Square(0, 0));  // nothing to pick up
    Tap(RackWidget(), RackSlot(3));
    Tap(BoardWidget(), Square(4, 4));  // a fresh S to drop on
    ASSERT_EQ(Rack(), "DOG");

    const auto [widget, point] = GetParam().where(*this);
    Drag(RackWidget(), RackSlot(0), widget, point);
    EXPECT_EQ(Rack(), "OGD");
    EXPECT_EQ(Board(), (std::vector<std::string>{". . . . .", ". C A T .", ". . . . .", ". . . . .",
                                                 ". . . . S+"}));
    EXPECT_FALSE(Screen().Drag().GetHandle()->isVisible());
    EXPECT_FALSE(Screen().Drag().IsCarrying());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RefusedDropTest,
    ::testing::Values(
        RefusedDrop{"OnASettledTile",
                    [](auto& f) {
                        return std::pair{f.BoardWidget(), f.Square(1, 3)};
                    }},
        RefusedDrop{"OnAFreshTile",
                    [](auto& f) {
                        return std::pair{f.BoardWidget(), f.Square(4, 4)};
                    }},
        RefusedDrop{"OnAHole",
                    [](auto& f) {
                        return std::pair{f.BoardWidget(), f.Square(3, 4)};
                    }},
        RefusedDrop{"BesideTheBoard",
                    [](auto& f) {
                        return std::pair{f.ui->Main().GetHandle(), QPoint(5, 200)};
                    }},
        RefusedDrop{"OnTheStatusBar",
                    [](auto& f) {
                        return std::pair{f.Screen().StatusBar().GetHandle(), QPoint(100, 10)};
                    }},
        RefusedDrop{"OnTheDoneButton",
                    [](auto& f) {
                        return std::pair{f.Screen().DoneButton().GetHandle(), QPoint(30, 30)};
                    }},
        RefusedDrop{"OnTheExchangeButton",
                    [](auto& f) {
                        return std::pair{f.Screen().ExchangeButton().GetHandle(), QPoint(25, 30)};
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A tile dropped on the rack lands in the slot under the pointer, selected: back on its own slot
// it stays there, past the last tile it goes to the end; a board tile too.
TEST_F(TileMovesTest, ATileDroppedOnTheRackLandsInTheSlotUnderThePointer) {
    Drag(RackWidget(), RackSlot(1), RackWidget(), RackSlot(1));
    EXPECT_EQ(Rack(), "DOGS");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 1, 0));
    Drag(RackWidget(), RackSlot(1), RackWidget(), RackSlot(6));
    EXPECT_EQ(Rack(), "DGSO");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 3, 0));
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(0, 0));
    Drag(BoardWidget(), Square(0, 0), RackWidget(), RackSlot(1));
    EXPECT_EQ(Rack(), "GDSO");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 1, 0));
}

TEST_F(TileMovesTest, TappingAnEmptyPartOfTheRackBringsTheSelectedBoardTileBack) {
    Tap(RackWidget(), RackSlot(0));
    Tap(BoardWidget(), Square(0, 0));
    ASSERT_EQ(Board()[0], "D+ . . . .");
    Tap(RackWidget(), RackSlot(6));
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Rack(), "OGSD");
    EXPECT_TRUE(Picked().IsSelected(&Screen().Rack(), 3, 0));
}

TEST_F(TileMovesTest, TilesOnTheExchangePanelTakeBackTheTilesLaidOnTheBoard) {
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(0, 1));
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(2, 1));
    ASSERT_EQ(Rack(), "GS");
    Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30));
    ASSERT_TRUE(PanelWidget()->isVisible());

    Drag(RackWidget(), RackSlot(1), PanelWidget(), PanelSlot(3));
    EXPECT_EQ(ExchangePanel(), "S");
    EXPECT_EQ(Rack(), "GDO");
    EXPECT_EQ(Board()[0], ". . . . .");
    EXPECT_EQ(Board()[2], ". . . . .");
    EXPECT_EQ(Screen().ExchangePanel().ExchangeList(), u"S");

    // Laying a tile on the board again sends the exchange panel's tiles back.
    Drag(RackWidget(), RackSlot(0), BoardWidget(), Square(0, 0));
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_EQ(Rack(), "DOS");
    EXPECT_EQ(Board()[0], "G+ . . . .");
}

TEST_F(TileMovesTest, TheExchangePanelKeepsItsTilesWhileHiddenAndTakesNoStylusThen) {
    QWidget* exchange = Screen().ExchangeButton().GetHandle();
    Tap(exchange, QPoint(25, 30));
    Drag(RackWidget(), RackSlot(3), PanelWidget(), PanelSlot(0));
    Drag(RackWidget(), RackSlot(0), PanelWidget(), PanelSlot(1));
    ASSERT_EQ(ExchangePanel(), "SD");
    EXPECT_TRUE(Screen().ExchangeButton().IsPressed());

    Tap(exchange, QPoint(25, 30));
    EXPECT_FALSE(Screen().ExchangeButton().IsPressed());
    EXPECT_FALSE(PanelWidget()->isVisible());
    EXPECT_EQ(Screen().ExchangePanel().ExchangeList(), u"SD");
    // Dropped where the hidden panel lies, a tile is not taken by it.
    const QPoint onPanel = PanelWidget()->mapTo(ui->Main().GetHandle(), PanelSlot(1));
    Drag(RackWidget(), RackSlot(0), ui->Main().GetHandle(), onPanel);
    EXPECT_EQ(ExchangePanel(), "SD");
    EXPECT_EQ(Rack(), "GO");
}

TEST_F(TileMovesTest, APanelTilePickedUpAndDroppedNowhereGoesToTheRack) {
    Tap(Screen().ExchangeButton().GetHandle(), QPoint(25, 30));
    SetRack("D*");
    Drag(RackWidget(), RackSlot(1), PanelWidget(), PanelSlot(0));
    ASSERT_EQ(ExchangePanel(), "*");
    Drag(PanelWidget(), PanelSlot(0), ui->Main().GetHandle(), QPoint(470, 300));
    EXPECT_EQ(ExchangePanel(), "");
    EXPECT_EQ(Rack(), "D*");
    EXPECT_EQ(Screen().Rack().Tiles().back(), (TileToken{u'*', 1}));
}

}  // namespace
}  // namespace Tessarix
