/*
 * Plays the running program by sending presses, moves, releases and key events to its widgets,
 * then reading the widgets and the game to see what came of them. A caller waits with
 * AwaitTurnOrResults and then calls PlayTurn, which does not wait for the turn itself. PlayTurn
 * has LayMove search for a placement and lay it, falls back on Exchange or a pass when there is
 * none, and presses Done last. Two flags steer this: keysOnly_ picks keys over the stylus within a
 * turn, and exchangedLastTurn_ carries over from one turn to the next. Meanwhile BoxWatch answers
 * message boxes from a timer, which fires whenever an event loop runs.
 */
#include "StylusPlayer.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ai/LetterCounts.h"
#include "ai/MoveSearch.h"
#include "core/Board.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dialogs/SoftKeyboard.h"
#include "game/Game.h"
#include "game/MoveChecker.h"
#include "game/TurnEditor.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/MenuBarView.h"
#include "shell/UserInterface.h"

namespace TestSupport {

using namespace Tessarix;

// Closes every message box that comes up with its default button and keeps its text: a box
// opened by the game waits in its own loop, which would hold the player's turn for ever.
class StylusPlayer::BoxWatch {
public:
    // The box's own event loop still delivers timer events, so this callback runs while the code
    // that opened the box is held up. It looks only at the active modal widget, so of several
    // stacked boxes the top one is answered first.
    BoxWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box may still be up at the next tick, and without this check it would be recorded
            // and clicked twice. The QPointer turns null when the box is destroyed, so a later box
            // at the same address still counts as new.
            if (!box || box == answered_) return;
            answered_ = box;
            // Taken before any button is pressed, as the click can end the box. The window title
            // comes first, so a search for a box's text has to use contains and not equality.
            texts_.push_back(box->windowTitle() + ": " + box->text());
            // The player passes on purpose when it presses Done with nothing laid.
            const bool passQuestion =
                box->text() ==
                GuiPrimitives::Wide(TextTable::Instance().GetText(Text::PassQuestion));
            // For the pass question OK is pressed even if another button is the default. Any other
            // box gets its default button, and one without a default is rejected, so that no box
            // stays open.
            if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok && passQuestion) {
                ok->click();
            } else if (QAbstractButton* button = box->defaultButton()) {
                button->click();
            } else {
                box->reject();
            }
        });
        timer_.start();
    }
    const std::vector<QString>& Texts() const { return texts_; }

private:
    QTimer timer_;
    QPointer<QMessageBox> answered_;
    std::vector<QString> texts_;
};

namespace {

QPoint Centre(const QRect& rect) {
    return rect.center();
}

// Searches depth first. On success path holds the chain of menus from the caller's menu down to
// the one with the item; a submenu that leads nowhere is popped again, so a failed search leaves
// path as it was. Items that open a submenu are never matched themselves. An item without data
// reads as 0, so command should not be 0.
QAction* FindAction(QMenu* menu, int command, std::vector<QMenu*>& path) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            path.push_back(sub);
            if (QAction* found = FindAction(sub, command, path)) return found;
            path.pop_back();
        } else if (action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

GameScreen& Screen(UserInterface& ui) {
    return ui.Screen();
}

// The middle of a square in the board widget's own coordinates, counted from its top left corner:
// x comes from the column and y from the row. With cells of 20 pixels, row 2 and column 3 give
// (70, 50).
QPoint Square(UserInterface& ui, int row, int column) {
    const int cell = Screen(ui).BoardView().CellSize();
    return {column * cell + cell / 2, row * cell + cell / 2};
}

bool BoardIsEmpty(const BoardGrid& grid) {
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (grid.Cell(row, column) != EmptyCell) return false;
        }
    }
    return true;
}

// A tile that has to leave the rack. Letters of the word that already stand on the board get no
// entry.
struct Placement {
    int row;
    int column;
    char letter;  // 8-bit, upper case
};

}  // namespace

StylusPlayer::StylusPlayer(UserInterface& ui) : ui_(ui), boxes_(std::make_unique<BoxWatch>()) {}

// Defined here because the unique_ptr needs the whole of BoxWatch to delete it, and the header
// only declares that class.
StylusPlayer::~StylusPlayer() = default;

const std::vector<QString>& StylusPlayer::Boxes() const {
    return boxes_->Texts();
}

std::vector<QString> StylusPlayer::BoxesButThePassQuestion() const {
    // Both languages are looked up in tables of their own, not in the shared one, as the interface
    // language may have changed since a box was recorded.
    const QString questions[] = {
        GuiPrimitives::Wide(TextTable("english").GetText(Text::PassQuestion)),
        GuiPrimitives::Wide(TextTable("russian").GetText(Text::PassQuestion))};
    std::vector<QString> others;
    for (const QString& box : Boxes()) {
        if (!box.contains(questions[0]) && !box.contains(questions[1])) others.push_back(box);
    }
    return others;
}

void StylusPlayer::Tap(QWidget* widget, const QPoint& at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The start point is in the coordinates of the first widget and the end point in those of the
// second; the move and the release go to the second.
void StylusPlayer::Drag(QWidget* from, const QPoint& start, QWidget* to, const QPoint& end) {
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    QTest::mouseMove(to, end);
    QTest::mouseRelease(to, Qt::LeftButton, {}, end);
}

bool StylusPlayer::ChooseMenuItem(int command) {
    QWidget* visible = ui_.Frame().VisibleMenuBar();
    MenuBar& bar = visible == ui_.Menus().English().GetHandle() ? ui_.Menus().English()
                                                                : ui_.Menus().Russian();
    MenuBarView* view = bar.View();
    for (QMenu* menu : view->Menus()) {
        // The path starts with the top menu, so each level's click falls on the item that opens
        // the next one. For an item in a submenu the path is {menu, sub}: level 0 clicks the entry
        // of sub, level 1 the item itself.
        std::vector<QMenu*> path{menu};
        QAction* action = FindAction(menu, command, path);
        if (!action) continue;
        // The drop-down button that opens this menu carries the menu's title.
        for (int i = 0; i < view->ButtonCount(); ++i) {
            if (view->Button(i)->text().startsWith(menu->title()))
                QTest::mouseClick(view->Button(i), Qt::LeftButton);
        }
        for (std::size_t level = 0; level < path.size(); ++level) {
            QMenu* shown = path[level];
            // An item can only be clicked once its menu is on the screen, so each level waits for
            // the click before it to take effect.
            if (!QTest::qWaitFor([shown] { return shown->isVisible(); }, 2000)) return false;
            QAction* next = level + 1 < path.size() ? path[level + 1]->menuAction() : action;
            QTest::mouseClick(shown, Qt::LeftButton, {}, Centre(shown->actionGeometry(next)));
        }
        // The chosen item closes its menus; on a busy machine a menu can stay the active window
        // a little longer, and a field clicked meanwhile would not get the keys.
        return QTest::qWaitFor(
            [] {
                return !QApplication::activePopupWidget() &&
                       !qobject_cast<QMenu*>(QApplication::activeWindow());
            },
            kHangGuardMs);
    }
    return false;
}

void StylusPlayer::TurnToPage(int page) {
    QTabBar* tabs = ui_.SettingsSheet().Tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, Centre(tabs->tabRect(page)));
}

bool StylusPlayer::ChooseInCombo(QComboBox* combo, int index) {
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000)) return false;
    // The list ignores a release for a double-click interval after it opened, so that the press
    // that opened it cannot choose; a player's tap on an item comes later than that.
    QTest::qWait(QApplication::doubleClickInterval() + 10);
    // Worked out after the list is shown, as the item's place is that in the open list. With a
    // double-click interval of 50 ms the wait above is 60 ms.
    const QPoint item = Centre(list->visualRect(list->model()->index(index, 0)));
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    // Success needs both the list closed and the index taken, so a click that closed the list
    // without choosing is caught, unless the index was already current.
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000) &&
           combo->currentIndex() == index;
}

// The on-screen keys type into the focused field, which it gets once its window is active. On a
// busy machine the offscreen platform can leave a closed menu the active window; a window manager
// makes the window that is clicked active, which this does in its place.
bool StylusPlayer::Focus(QWidget* field) {
    if (QTest::qWaitFor([field] { return field->hasFocus(); }, 2000)) return true;
    // The click gives the field the focus within its window. A caller need not have clicked the
    // field before, and AnswerJoker does not.
    QApplication::setActiveWindow(field->window());
    QTest::mouseClick(field, Qt::LeftButton);
    return QTest::qWaitFor([field] { return field->hasFocus(); }, 2000);
}

bool StylusPlayer::TypeOnKeyboard(QLineEdit* field, const QString& text) {
    SoftKeyboard& keys = ui_.Keyboard();
    QTest::mouseClick(field, Qt::LeftButton);
    if (!Focus(field)) return false;
    // A desktop window keeps the on-screen keyboard down: the player types on the real one.
    if (ui_.Frame().IsDesktop() && !ui_.Frame().KeyboardWanted()) {
        if (ui_.Frame().KeyboardRaised()) return false;
        // Selects and deletes the old text, so that the comparison at the end is with the typed
        // text alone.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        // Each character as the keyboard layout gives it, Cyrillic ones too.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        return field->text() == text;
    }
    QToolButton* clear = keys.Key(QStringLiteral("\u2327"));
    if (!clear) return false;
    QTest::mouseClick(clear, Qt::LeftButton);
    for (const QChar character : text) {
        // The name keys type small letters; the shift key makes the next one a capital.
        if (character.isUpper()) {
            QToolButton* shift = keys.Key(SoftKeyboard::kShift);
            if (!shift) return false;
            QTest::mouseClick(shift, Qt::LeftButton);
        }
        // Looked up after the shift key is clicked, in the character's own case: "Ann" is clicked
        // as shift, "A", "n", "n".
        QToolButton* key = keys.Key(QString(character));
        if (!key) return false;
        QTest::mouseClick(key, Qt::LeftButton);
    }
    return field->text() == text;
}

StylusPlayer::Waited StylusPlayer::AwaitTurnOrResults() {
    GameScreen& screen = Screen(ui_);
    Waited waited = Waited::Nothing;
    (void)QTest::qWaitFor(
        [&] {
            // The winner board is looked at first, so an open board counts as the end whatever the
            // rack shows. A turn needs both the rack enabled and the game awaiting a move. On a
            // timeout waited stays Nothing, which is why the result of the wait can be dropped.
            if (screen.Winner().IsOpen()) {
                waited = Waited::Results;
            } else if (screen.Rack().GetHandle()->isEnabled() &&
                       Game::Instance().IsAwaitingMove()) {
                waited = Waited::HumanTurn;
            }
            return waited != Waited::Nothing;
        },
        kHangGuardMs);
    return waited;
}

Turn StylusPlayer::PlayTurn(const LetterSet& letters, const Dictionary& dictionary, int handSize,
                            const std::function<void(const Turn&)>& beforeDone) {
    // A Pass from LayMove only means that no scoring placement was found. Three such turns in a
    // row become an exchange, a pass and an exchange, as the flag is cleared by the pass.
    Turn turn = LayMove(letters, dictionary, handSize);
    if (turn.kind == Turn::Kind::Pass) {
        if (exchangedLastTurn_) {
            exchangedLastTurn_ = false;
        } else {
            turn = Exchange();
            exchangedLastTurn_ = turn.kind == Turn::Kind::Exchange;
        }
    } else {
        exchangedLastTurn_ = false;
    }
    // Done is not pressed after a failure and beforeDone is not called; tiles already laid stay
    // where they are.
    if (turn.kind == Turn::Kind::Failed) return turn;
    if (beforeDone) beforeDone(turn);
    if (keysOnly_) {
        Key(Qt::Key_Return);
    } else {
        Tap(Screen(ui_).DoneButton().GetHandle(), QPoint(30, 30));
    }
    return turn;
}

Turn StylusPlayer::LayMove(const LetterSet& letters, const Dictionary& dictionary, int handSize) {
    GameScreen& screen = Screen(ui_);
    // Starts as Failed, so every early return below only has to give the reason; the kind becomes
    // Move at the very end.
    Turn turn;

    // The rack as the rack window shows it, the board as the board view shows it.
    std::vector<int> rack;
    for (const TileToken& token : screen.Rack().Tiles())
        rack.push_back(token.IsJoker() ? letters.JokerCode()
                                       : letters.LetterCode(ToNarrow(token.letter)));
    const BoardGrid grid = Game::Instance().GameBoard().Snapshot();
    // Settled before any tile is laid. The check with the rules further down needs this same
    // answer, and by then the board is no longer empty.
    const bool firstMove = BoardIsEmpty(grid);

    SearchSettings settings;
    settings.handSize = handSize;
    settings.level = 3;
    MoveSearch search(grid, dictionary, letters, CountLetters(rack, letters), settings);
    const BestMove best = search.Run(firstMove);
    if (best.score <= 0) {
        turn.kind = Turn::Kind::Pass;
        return turn;
    }

    std::vector<Placement> placements;
    // Each letter moves one square on from the start, and only empty squares need a tile. A word
    // of five letters across from column 5, with column 7 already filled, gives placements at
    // columns 5, 6, 8 and 9.
    for (std::size_t i = 0; i < best.word.size(); ++i) {
        const int row = best.row + (best.direction == Direction::Down ? static_cast<int>(i) : 0);
        const int column =
            best.column + (best.direction == Direction::Across ? static_cast<int>(i) : 0);
        if (grid.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column)) == EmptyCell)
            placements.push_back({row, column, best.word[i]});
    }

    QWidget* rackWidget = screen.Rack().GetHandle();
    QWidget* boardWidget = screen.BoardView().GetHandle();
    // The cursor goes to the first empty square of the word, which need not be the word's first
    // square.
    if (keysOnly_ && !placements.empty() &&
        !MoveCursorTo(placements.front().row, placements.front().column,
                      best.direction == Direction::Down)) {
        turn.failure = "the cursor did not reach its square";
        return turn;
    }
    for (const Placement& placement : placements) {
        // The slots move up as tiles leave the rack: look again for every tile.
        const std::vector<TileToken> tiles = screen.Rack().Tiles();
        const char16_t letter = ToWide(placement.letter);
        int slot = -1;
        for (std::size_t i = 0; i < tiles.size() && slot < 0; ++i) {
            if (!tiles[i].IsJoker() && tiles[i].letter == letter) slot = static_cast<int>(i);
        }
        // Noted before the second search, which makes slot valid again. A plain tile is always
        // preferred, so a joker is spent only on a letter the rack lacks.
        const bool joker = slot < 0;
        for (std::size_t i = 0; i < tiles.size() && slot < 0; ++i) {
            if (tiles[i].IsJoker()) slot = static_cast<int>(i);
        }
        if (slot < 0) {
            turn.failure = "the rack holds no tile for " + std::string(1, placement.letter);
            return turn;
        }
        if (keysOnly_) {
            // The cursor goes on past the word's tiles already on the board by itself, and a
            // letter the rack lacks takes the joker.
            TypeLetter(letter);
            turn.jokersLaid += joker;
            continue;
        }
        Drag(rackWidget, screen.Rack().SlotRect(slot).center(), boardWidget,
             Square(ui_, placement.row, placement.column));
        if (joker) {
            // Dropping a joker asks for its letter, and the box has to be answered before the next
            // tile can be dragged.
            if (!AnswerJoker(letter)) {
                turn.failure =
                    "the joker letter box did not take " + std::string(1, placement.letter);
                return turn;
            }
            ++turn.jokersLaid;
        }
    }

    // What the board holds now is what the game will judge: the same rules judge it here.
    const BoardGrid laid = Game::Instance().GameBoard().Snapshot();
    for (const Placement& placement : placements) {
        const int value = laid.Cell(static_cast<unsigned>(placement.row),
                                    static_cast<unsigned>(placement.column));
        // The square must be filled, by a tile of this turn, and show the letter wanted. This
        // catches a drop that missed or a key typed at the wrong square.
        if (value == EmptyCell || !IsFreshState(StateOf(value)) ||
            letters.ShownLetter(CellLetter(value)) != placement.letter) {
            turn.failure = "a tile did not land on its square";
            return turn;
        }
    }
    try {
        // The rules run on a separate board filled from the snapshot, not on the game's own. A
        // refusal arrives as an exception and becomes a failure with the word and the rule's
        // message.
        Board board;
        board.Assign(laid);
        const TextTable texts("english");
        MoveChecker checker(board, dictionary, letters, texts);
        checker.Validate(firstMove);
        turn.score = checker.Score();
    } catch (const Exception& refused) {
        turn.failure = "the rules refuse " + best.word + ": " + refused.Message();
        return turn;
    }
    turn.kind = Turn::Kind::Move;
    turn.word = best.word;
    turn.tilesLaid = static_cast<int>(placements.size());
    return turn;
}

bool StylusPlayer::AnswerJoker(char16_t letter) {
    ChooseSymbolDlg& box = Screen(ui_).JokerBox();
    if (!QTest::qWaitFor([&box] { return box.IsOpen(); }, 2000)) return false;
    if (!Focus(box.Edit())) return false;
    QToolButton* key = ui_.Keyboard().Key(QString(QChar(letter)));
    if (!key) return false;
    QTest::mouseClick(key, Qt::LeftButton);
    QTest::mouseClick(box.OkButton(), Qt::LeftButton);
    // There is no wait here: the click on OK has to close the box before it returns, or the answer
    // counts as not taken.
    return !box.IsOpen();
}

Turn StylusPlayer::Exchange() {
    GameScreen& screen = Screen(ui_);
    Turn turn;
    if (keysOnly_) {
        Key(Qt::Key_F2);
    } else {
        Tap(screen.ExchangeButton().GetHandle(), QPoint(25, 30));
    }
    QWidget* panel = screen.ExchangePanel().GetHandle();
    if (!panel->isVisible()) {
        turn.failure = "the exchange panel did not open";
        return turn;
    }
    // Counted once beforehand, as the rack shrinks with every tile. The loop takes the first tile
    // each time because the others move up: with seven tiles it makes seven moves from slot 0.
    const int count = screen.Rack().Count();
    for (int i = 0; i < count; ++i) {
        if (keysOnly_) {
            TypeLetter(screen.Rack().Tiles().front().letter);
        } else {
            Drag(screen.Rack().GetHandle(), screen.Rack().SlotRect(0).center(), panel,
                 screen.ExchangePanel().SlotRect(0).center());
        }
    }
    // Both counts are compared, so a tile that stayed on the rack or got lost on the way is
    // noticed. Done is left to PlayTurn.
    if (screen.Rack().Count() != 0 || screen.ExchangePanel().Count() != count) {
        turn.failure = "the tiles did not go onto the exchange panel";
        return turn;
    }
    turn.kind = Turn::Kind::Exchange;
    return turn;
}

void StylusPlayer::Key(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // An open menu has the keyboard, as it grabs it.
    QPointer<QWidget> target = QApplication::activePopupWidget();
    if (!target) target = ui_.Frame().focusWidget();
    if (!target) target = &ui_.Frame();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    // The event is handled before sendEvent returns, so callers can check the outcome straight
    // after a key.
    QApplication::sendEvent(target, &press);
    // The key may have closed the window it went to.
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

void StylusPlayer::TypeLetter(char16_t letter) {
    QString typed(QChar{letter});
    // A Russian letter: the Latin key at its place.
    if (letter >= 0x400) {
        // The table only goes from Latin key to Russian letter, so every key is tried until the
        // wanted letter turns up. If none gives it, the Russian letter itself is sent.
        for (const QChar latin : QString("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.")) {
            if (SoftKeyboard::RussianAtLatinKey(latin) == QChar(letter)) typed = latin.toLower();
        }
    }
    Key(Qt::Key_unknown, typed);
}

bool StylusPlayer::MoveCursorTo(int row, int column, bool down) {
    TurnEditor& turn = Screen(ui_).Turn();
    for (int keys = 0; keys < 100; ++keys) {
        // The cursor is read afresh before every key, the column is settled before the row, and
        // the limit on keys ends the loop if the cursor stops short. From row 7, column 7 to row
        // 5, column 9 it takes two Right and then two Up.
        const TurnEditor::Cursor at = turn.KeyCursor();
        if (at.column != column) {
            Key(at.column < column ? Qt::Key_Right : Qt::Key_Left);
        } else if (at.row != row) {
            Key(at.row < row ? Qt::Key_Down : Qt::Key_Up);
        } else {
            break;
        }
    }
    // Pressed only when the direction differs. The comparison below covers row, column and
    // direction, so a cursor that fell short or did not turn gives false.
    if (turn.KeyCursor().down != down) Key(Qt::Key_Space);
    return turn.KeyCursor() == TurnEditor::Cursor{row, column, down};
}

bool StylusPlayer::CloseResults() {
    if (keysOnly_) {
        Key(Qt::Key_Return);
    } else {
        QTest::mouseClick(ui_.Frame().Title()->OkButton(), Qt::LeftButton);
    }
    // The board must have closed by the time the key or click returns; only then is the game's end
    // waited for, up to the hang guard.
    return !Screen(ui_).Winner().IsOpen() &&
           Game::Instance().GameEndedEvent().WaitFor(std::chrono::milliseconds(kHangGuardMs));
}

// Static, so the program can be ended after its player is gone, as the screenshots program does
// once the game is over.
void StylusPlayer::Quit(UserInterface& ui) {
    QTest::keyClick(&ui.Frame(), Qt::Key_Q, Qt::ControlModifier);
}

}  // namespace TestSupport
