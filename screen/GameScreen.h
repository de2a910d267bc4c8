#pragma once
// The game screen: the windows that show the running game and move its tiles, the tile
// selection they share, and the routes of the messages that belong to no window (stylus moves
// while a tile is dragged, the joker letter box's answers, the winner board's showing).
//
// The windows are created in three steps, each added to the main window right after its
// creation, so that they take their places in the user interface's construction order:
//
//   CreateTopWindows()      the drag window, the exchange button, the status bar
//   CreateDoneAndWinner()   the Done button, the winner board
//   CreateTileWindows()     the rack, the exchange panel, the board view, the joker letter box
//
// The status bar and the exchange button come before the board view, which places itself
// between them. User-interface thread only; the screen link carries the game's calls here.

#include "dialogs/ChooseSymbolDlg.h"
#include "game/HintList.h"
#include "game/TurnEditor.h"
#include "screen/BoardKeys.h"
#include "screen/CustomLookButton.h"
#include "screen/DragObject.h"
#include "screen/FieldTable.h"
#include "screen/Recycle.h"
#include "screen/RecyclePanel.h"
#include "screen/ScreenParts.h"
#include "screen/Selection.h"
#include "screen/StaBar.h"
#include "screen/WinnerBoard.h"
#include "screen/WordPanel.h"

namespace GuiPrimitives {
class Application;
}

namespace Tessarix {

class Board;
class CommandHandler;
class GameControl;
struct TileHooks;

class GameScreen {
public:
    GameScreen(GuiPrimitives::Window& mainWindow, GuiPrimitives::Application& application,
               GameControl& game);
    // Takes back the routes it set.
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    void CreateTopWindows();
    // `done` is the Done button's click handler.
    void CreateDoneAndWinner(CommandHandler* done);
    void CreateTileWindows();
    // What the shell asks of the game screen before commands and for dropped tiles.
    void FillHooks(TileHooks& hooks);

    // A tile being dragged goes back to the rack; an open joker letter box is cancelled.
    void CancelDrag();
    // No tile stays picked up.
    void ClearSelection();
    // A dragged tile that no window took goes back to the end of the rack.
    void ReturnUnclaimedTile();
    // The Done button handed the move to the game: no input until the game asks again.
    void HandOverMove();
    // The game screen's windows take input again, or not.
    void EnableInput(bool enabled);
    // The rack's tiles in a new order (nothing while a tile is dragged).
    void ShuffleRack();
    // The status bar's score of the tiles laid and the exchange button's count follow the turn.
    void ShowTurnInfo();
    // A resumed game: each seat's rack as its player left it, for the next deal to follow
    // (empty: as it was).
    void SetRackOrders(std::vector<TileToken> first, std::vector<TileToken> second);
    // A hint chosen from the list becomes this turn's tiles (the tiles laid so far go back to
    // the rack first); false when it no longer fits the rack and the board.
    bool LayHint(const HintRow& hint, const LetterSet& letters);

    // The turn's tiles and their rules, which the windows draw.
    TurnEditor& Turn() { return turn_; }
    // The windows, for the screen link; the selection, the drag window, the Done button and the
    // joker letter box only for the tests, which play on them as a player does.
    Selection& TileSelection() { return selection_; }
    DragObject& Drag() { return drag_; }
    Recycle& ExchangeButton() { return exchangeButton_; }
    StaBar& StatusBar() { return statusBar_; }
    CustomLookButton& DoneButton() { return doneButton_; }
    WinnerBoard& Winner() { return winner_; }
    WordPanel& Rack() { return rack_; }
    RecyclePanel& ExchangePanel() { return exchangePanel_; }
    FieldTable& BoardView() { return boardView_; }
    ChooseSymbolDlg& JokerBox() { return jokerBox_; }

private:
    void AddToMain(GuiPrimitives::Window& window);
    // The rack as it stands, for the game's record, while a human turn waits: at Done, and
    // during the turn whenever its tiles were arranged anew (not only taken out).
    void NoteRackOrder(bool done);
    void SetRoutes();

    GuiPrimitives::Window& main_;
    GuiPrimitives::Application& application_;
    GameControl& game_;
    TurnEditor turn_;
    ScreenParts parts_;
    Selection selection_;
    DragObject drag_;
    RecyclePanel exchangePanel_;
    Recycle exchangeButton_;
    StaBar statusBar_;
    CustomLookButton doneButton_;
    WinnerBoard winner_;
    WordPanel rack_;
    FieldTable boardView_;
    ChooseSymbolDlg jokerBox_;
    BoardKeys keys_;
    // Each seat's rack as its player left it at Done, for the next deal to follow.
    std::vector<TileToken> rackOrders_[2];
    // The rack of the turn as last handed to the game, and whether the turn's rack has been
    // put in its player's order (input enabled) since it was dealt.
    std::vector<TileToken> notedRack_;
    bool rackArranged_ = false;
};

}  // namespace Tessarix
