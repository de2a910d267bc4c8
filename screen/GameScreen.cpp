/*
 * Joins the windows of the running game to one shared turn, so that the rack, exchange panel,
 * board view and status bar show the same tiles. The constructor links the parts, the Create steps
 * build the windows, and the routes and hooks bring in messages and calls from outside.
 * EnableInput opens and closes a turn, and HandOverMove ends it. Between them ShowTurnInfo
 * refreshes score and count and lets NoteRackOrder report a rearranged rack, which relies on
 * notedRack_ and rackArranged_ being set when the turn opens.
 */
#include "screen/GameScreen.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QWidget>

#include <algorithm>

#include "dialogs/GameControl.h"
#include "game/HintLaying.h"
#include "gui/Application.h"
#include "gui/WideText.h"
#include "screen/ScreenAccessible.h"
#include "screen/TileHooks.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The status bar read out: "Anna : 124 (to move), Computer : 98, bag: 45".
QString StatusDescription(const StaBar& bar) {
    // With the turn flag set the mark goes to the right caption: "Anna : 124, Computer : 98 (to
    // move), bag: 45". A negative bag count is left out, and without a game only the captions
    // remain.
    QStringList parts{bar.LeftCaption(), bar.RightCaption()};
    if (bar.GameShown()) {
        parts[bar.TurnFlag() ? 1 : 0] += " (" + TextOf(Text::ToMove) + ")";
        if (bar.BagCount() >= 0) {
            parts << TextOf(Text::BagLabel) + ": " + QString::number(bar.BagCount());
        }
    }
    return parts.join(", ");
}

}  // namespace

// Members are built in the order the class declares them, so parts_ takes addresses of members
// that do not exist yet; a part's constructor may store these pointers but must not use a later
// member through them. The letter set is passed as a function and so is read from Settings at each
// call.
GameScreen::GameScreen(Window& mainWindow, Application& application, GameControl& game)
    : main_(mainWindow),
      application_(application),
      game_(game),
      turn_(game.GameBoard(), []() -> const LetterSet& { return Settings::Instance().Letters(); }),
      parts_{&turn_,      &selection_,       &drag_, &rack_, &exchangePanel_,
             &boardView_, &game.GameBoard(), {}},
      selection_(parts_),
      drag_(&mainWindow, turn_),
      exchangePanel_(&mainWindow, parts_),
      exchangeButton_(&mainWindow, exchangePanel_),
      statusBar_(&mainWindow, parts_),
      doneButton_(&mainWindow, parts_),
      winner_(&mainWindow, game),
      rack_(&mainWindow, parts_),
      boardView_(&mainWindow, parts_, statusBar_, exchangeButton_),
      jokerBox_(&boardView_),
      keys_(mainWindow, parts_) {
    // The box is constructed with the board view, which comes before it, so the view can learn of
    // the box only here.
    boardView_.SetJokerBox(&jokerBox_);
    parts_.turnShown = [this] { ShowTurnInfo(); };
}

// The handlers capture this screen, so the application must not keep them after it. A message
// added to SetRoutes belongs in this list too.
GameScreen::~GameScreen() {
    for (const int message : {Message::MouseMove, Message::JokerChosen, Message::JokerCancelled,
                              Message::ShowResults}) {
        application_.SetRoute(message, nullptr);
    }
}

void GameScreen::AddToMain(Window& window) {
    main_.AddChild(&window);
}

void GameScreen::CreateTopWindows() {
    drag_.Create(main_.GetHandle());
    AddToMain(drag_);
    exchangeButton_.Create(main_.GetHandle());
    AddToMain(exchangeButton_);
    statusBar_.Create(main_.GetHandle());
    AddToMain(statusBar_);
    DescribeForScreenReaders(exchangeButton_.GetHandle(), QAccessible::Button,
                             [] { return TextOf(Text::ExchangeName); });
    DescribeForScreenReaders(
        statusBar_.GetHandle(), QAccessible::StatusBar, [] { return TextOf(Text::StatusName); },
        [this] { return StatusDescription(statusBar_); });
    SetRoutes();
}

void GameScreen::CreateDoneAndWinner(CommandHandler* done) {
    doneButton_.Create(main_.GetHandle());
    doneButton_.SetClickHandler(done);
    keys_.SetDone(done);
    keys_.SetExchangeButton(&exchangeButton_);
    AddToMain(doneButton_);
    DescribeForScreenReaders(doneButton_.GetHandle(), QAccessible::Button,
                             [] { return TextOf(Text::DoneName); });
    winner_.Create();
    AddToMain(winner_);
}

// The descriptions are passed as functions, so their text is made from the turn's tiles at the
// moment of the call.
void GameScreen::CreateTileWindows() {
    rack_.Create(main_.GetHandle());
    AddToMain(rack_);
    exchangePanel_.Create(main_.GetHandle());
    AddToMain(exchangePanel_);
    boardView_.Create(main_.GetHandle());
    AddToMain(boardView_);
    DescribeForScreenReaders(rack_.GetHandle(), QAccessible::List, [this] {
        return TilesDescription(Text::RackName, turn_.Tiles(TileSpot::Rack));
    });
    DescribeForScreenReaders(exchangePanel_.GetHandle(), QAccessible::List, [this] {
        return TilesDescription(Text::ExchangeName, turn_.Tiles(TileSpot::Exchange));
    });
    MakeBoardAccessible(boardView_.GetHandle(), boardView_, parts_);
    jokerBox_.Create();
    jokerBox_.SetDropHandler([this] { ReturnUnclaimedTile(); });
    AddToMain(jokerBox_);
    // The drag window floats over everything it passes.
    drag_.GetHandle()->raise();
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(&keys_);
    }
    // No tile moves until a game asks for a move.
    EnableInput(false);
}

void GameScreen::SetRoutes() {
    application_.SetRoute(Message::MouseMove, [this](WindowHandle, WParam, LParam) {
        if (drag_.IsDragging()) drag_.CentreOn(application_.MessagePos());
        doneButton_.StylusMoved();
    });
    application_.SetRoute(Message::JokerChosen, [this](WindowHandle, WParam letter, LParam) {
        boardView_.JokerChosen(static_cast<char16_t>(letter));
    });
    application_.SetRoute(Message::JokerCancelled,
                          [this](WindowHandle, WParam, LParam) { boardView_.JokerCancelled(); });
    application_.SetRoute(Message::ShowResults,
                          [this](WindowHandle, WParam, LParam) { winner_.ShowResults(); });
}

// The hooks capture this screen and may be called only while it lives.
void GameScreen::FillHooks(TileHooks& hooks) {
    hooks.cancelDrag = [this] { CancelDrag(); };
    hooks.clearSelection = [this] { ClearSelection(); };
    hooks.returnUnclaimedTile = [this] { ReturnUnclaimedTile(); };
    hooks.handOverMove = [this] { HandOverMove(); };
    hooks.turnIsEmpty = [this] { return turn_.IsEmptyTurn(); };
    hooks.shuffleRack = [this] { ShuffleRack(); };
}

void GameScreen::CancelDrag() {
    jokerBox_.CancelChoice();
    boardView_.CancelDrag();
}

void GameScreen::ClearSelection() {
    selection_.Clear();
}

void GameScreen::ReturnUnclaimedTile() {
    // The qualified name picks the free function; the plain one would find this method, which
    // takes no argument.
    Tessarix::ReturnUnclaimedTile(parts_);
}

// The order matters: EnableInput(false) clears rackArranged_, after which NoteRackOrder would
// return without a word to the game.
void GameScreen::HandOverMove() {
    NoteRackOrder(true);
    rackOrders_[statusBar_.TurnFlag() ? 1 : 0] = turn_.Tiles(TileSpot::Rack);
    // This ends in ShowTurnInfo, which can set a preview again while the game still awaits the
    // move; hence the preview is emptied after it.
    EnableInput(false);
    // The game judges the move now; the preview of it is over.
    statusBar_.SetMovePreview({});
}

void GameScreen::EnableInput(bool enabled) {
    if (enabled) {
        // A turn begins on a rack dealt anew: the tiles kept stay where the player put them.
        turn_.FollowRackOrder(rackOrders_[statusBar_.TurnFlag() ? 1 : 0]);
        // Noted after the kept order was applied, so that the ShowTurnInfo below finds nothing
        // rearranged and reports nothing.
        notedRack_ = turn_.Tiles(TileSpot::Rack);
        rackArranged_ = true;
        Repaint(&rack_);
        main_.EnableInput();
    } else {
        rackArranged_ = false;
        main_.DisableInput();
    }
    ShowTurnInfo();
}

void GameScreen::ShuffleRack() {
    turn_.ShuffleRack(QRandomGenerator::global()->generate());
    ShowTurnTiles(parts_);
}

bool GameScreen::LayHint(const HintRow& hint, const LetterSet& letters) {
    CancelDrag();
    ClearSelection();
    const bool laid = Tessarix::LayHint(turn_, hint, letters);
    // Shown for a refused hint as well, since the steps above may already have moved tiles.
    ShowTurnTiles(parts_);  // the status bar's score too
    return laid;
}

// The first order belongs to the seat that plays with the turn flag off. It takes effect at that
// seat's next EnableInput(true).
void GameScreen::SetRackOrders(std::vector<TileToken> first, std::vector<TileToken> second) {
    if (!first.empty()) rackOrders_[0] = std::move(first);
    if (!second.empty()) rackOrders_[1] = std::move(second);
}

void GameScreen::NoteRackOrder(bool done) {
    // A rack being dealt is not yet in its player's order: that comes when input is enabled.
    if (!rackArranged_ || !game_.IsAwaitingMove()) return;
    std::vector<TileToken> rack = turn_.Tiles(TileSpot::Rack);
    // Tiles taken out to the board leave the arrangement as it was: nothing to keep.
    bool takenOutOnly = true;
    auto noted = notedRack_.begin();
    // Checks that the rack is the noted one with gaps. From noted A B C D, the rack A C D passes;
    // A D C fails, because the search for C starts behind D. As a pass leaves notedRack_
    // unchanged, B put back in its old place is no news either, but A C D B is.
    for (const TileToken& tile : rack) {
        noted = std::find(noted, notedRack_.end(), tile);
        if (noted == notedRack_.end()) {
            takenOutOnly = false;
            break;
        }
        // Stepping past the match makes two equal tiles need two in the noted rack.
        ++noted;
    }
    // At Done the rack is reported even if nothing changed.
    if (!done && takenOutOnly) return;
    std::u16string letters;
    for (const TileToken& tile : rack)
        letters += tile.IsJoker() ? kJokerLetter : tile.letter;
    notedRack_ = std::move(rack);
    // The game counts seats as 1 and 2, while rackOrders_ is indexed by 0 and 1. The last argument
    // is true for a report made during the turn.
    game_.NoteRackOrder(statusBar_.TurnFlag() ? 2 : 1, letters, !done);
}

// Runs whenever a part calls parts_.turnShown and at the end of EnableInput. When no move is
// awaited, an empty preview replaces the old score.
void GameScreen::ShowTurnInfo() {
    // A rack arranged anew outlasts a program that is killed.
    NoteRackOrder(false);
    // The checker reads a copy of a board of at most a few hundred squares and looks up the few
    // words through the new tiles: quick enough to run on every tile moved.
    statusBar_.SetMovePreview(game_.IsAwaitingMove() ? game_.PreviewMove() : MovePreview{});
    exchangeButton_.Invalidate();
}

}  // namespace Tessarix
