/*
 * Turns key presses from the whole application into changes to the turn being edited. eventFilter
 * lets TakesKeysFrom decide whether the game screen may have the key, then Press maps it to a call
 * on the TurnEditor, the exchange button or the Done handler. A result of true stops the event
 * there; false lets it go on to its receiver. The Done handler and the exchange button are set
 * after construction, and until then Enter and F2 are left unused.
 */
#include "screen/BoardKeys.h"

#include "gui/DeviceFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/Board.h"
#include "dialogs/SoftKeyboard.h"
#include "game/TurnEditor.h"
#include "gui/HandOver.h"
#include "gui/Window.h"
#include "gui/WindowWidget.h"
#include "screen/CommandHandler.h"
#include "screen/DragObject.h"
#include "screen/FieldTable.h"
#include "screen/Recycle.h"
#include "screen/RecyclePanel.h"

namespace Tessarix {

BoardKeys::BoardKeys(GuiPrimitives::Window& mainWindow, ScreenParts& parts)
    : main_(mainWindow), parts_(parts) {}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    // This filter sees events posted by the game thread before Application's filter does.
    GuiPrimitives::HandOver::Acquire(GuiPrimitives::HandOver::AnyPostedEvent());
    if (event->type() != QEvent::KeyPress || !TakesKeysFrom(watched)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return Press(key->key(), key->modifiers(), key->text());
}

bool BoardKeys::TakesKeysFrom(QObject* watched) const {
    QWidget* main = main_.GetHandle();
    // An application filter also sees events for objects that are not widgets, such as the native
    // window; the cast gives null for those and they are refused below.
    auto* target = qobject_cast<QWidget*>(watched);
    // The board view takes input only while a human turn waits for Done.
    QWidget* board = parts_.board->GetHandle();
    if (!main || !target || !board || !main->isVisible() || !main->isEnabled() ||
        !board->isEnabled()) {
        return false;
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    if (parts_.gameBoard->Rows() == 0) return false;
    // The game screen, and the side panel beside it, which has no field to type in.
    QWidget* panel = GuiPrimitives::DeviceFrame::Current()
                         ? GuiPrimitives::DeviceFrame::Current()->SidePanel()
                         : nullptr;
    const auto onScreen = [main, panel](QWidget* widget) {
        // Accepts the main window, what lies inside it, the widgets that contain it, and the side
        // panel with its contents.
        return widget == main || main->isAncestorOf(widget) || widget->isAncestorOf(main) ||
               (panel && (widget == panel || panel->isAncestorOf(widget)));
    };
    // A text field elsewhere keeps its keys.
    if (QWidget* focus = QApplication::focusWidget(); focus && !onScreen(focus)) return false;
    if (!onScreen(target)) return false;
    // The main window must be the window in front of its frame (no full-screen window over it).
    if (QWidget* frame = main->parentWidget()) {
        // Qt keeps sibling widgets in stacking order with the topmost last, so walking from the
        // end meets the front window first.
        const QObjectList& children = frame->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* window = qobject_cast<GuiPrimitives::WindowWidget*>(*it);
            if (window && !window->isHidden()) return window == main;
        }
    }
    return true;
}

bool BoardKeys::Press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    TurnEditor& turn = *parts_.turn;
    // Dropping the keypad flag lets keypad Enter and arrows through. Shift is allowed for
    // capitals; Ctrl, Alt and Meta are refused, so shortcuts pass on.
    const Qt::KeyboardModifiers plain = modifiers & ~Qt::KeypadModifier;
    if (plain != Qt::NoModifier && plain != Qt::ShiftModifier) return false;
    // While the exchange panel shows, letters go to it and the board's cursor rests.
    const bool exchanging = parts_.exchange->IsVisibleFlag();
    switch (key) {
        case Qt::Key_Left:
            turn.MoveCursor(0, -1);
            break;
        case Qt::Key_Right:
            turn.MoveCursor(0, 1);
            break;
        case Qt::Key_Up:
            turn.MoveCursor(-1, 0);
            break;
        case Qt::Key_Down:
            turn.MoveCursor(1, 0);
            break;
        case Qt::Key_Space:
            turn.ToggleDirection();
            break;
        case Qt::Key_Backspace:
            if (exchanging) {
                turn.TakeBackLastExchanged();
            } else {
                turn.TakeBackLastLaid();
            }
            break;
        case Qt::Key_Escape:
            parts_.board->CancelDrag();
            turn.ReturnAllToRack();
            // Pressed only if the panel showed when the key arrived, so Escape does not open it.
            if (exchanging && exchangeButton_) exchangeButton_->Toggle();
            break;
        case Qt::Key_F2:
            if (!exchangeButton_) return false;
            exchangeButton_->Toggle();
            // Refreshed here because exchanging was read before the toggle and may be out of date
            // by the end of the method.
            ShowTurnTiles(parts_);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!done_) return false;
            done_->Execute();
            return true;
        default: {
            const char16_t letter = LetterOf(text);
            if (letter == 0) return false;
            // A joker sign typed outside an exchange lays nothing, yet it counts as used and shows
            // the cursor.
            if (exchanging) {
                turn.TypeToExchange(letter);
            } else if (letter != kJokerLetter) {
                turn.TypeLetter(letter);
            }
            break;
        }
    }
    if (exchanging) {
        ShowTurnTiles(parts_);
        return true;
    }
    parts_.board->ShowCursor();
    ShowTurnTiles(parts_);
    return true;
}

// The joker sign is matched before upper-casing. A letter of the game is taken as typed, and only
// otherwise is it looked up as a Latin key, so a Latin game's own letters are not remapped. Empty
// text, or more than one UTF-16 unit, gives 0.
char16_t BoardKeys::LetterOf(const QString& text) const {
    if (text.size() != 1) return 0;
    if (text.at(0).unicode() == kJokerLetter) return kJokerLetter;
    const QChar typed = text.at(0).toUpper();
    const TurnEditor& turn = *parts_.turn;
    if (turn.IsGameLetter(typed.unicode())) return typed.unicode();
    const QChar russian = SoftKeyboard::RussianAtLatinKey(typed);
    if (!russian.isNull() && turn.IsGameLetter(russian.unicode())) return russian.unicode();
    return 0;
}

}  // namespace Tessarix
