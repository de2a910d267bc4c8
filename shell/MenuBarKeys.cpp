/*
 * Watches the application's events through a filter on qApp and turns keys into moves along the
 * menu bar. Three cases are told apart: a key in one of the bar's open menus, a key on a focused
 * button of the bar, and F10 or a lone Alt elsewhere in the bar's window. Enter remembers which
 * widget had the keyboard before the bar took it, and Leave gives it back. When the filter returns
 * true the key is used up; false leaves it to Qt.
 */
#include "shell/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

#include "gui/HandOver.h"
#include "shell/MenuBarView.h"

namespace Tessarix {

// The bar is the QObject parent and deletes this object, so nobody has to keep a pointer to it.
MenuBarKeys::MenuBarKeys(MenuBarView& bar) : QObject(&bar), bar_(bar) {
    qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() {
    qApp->removeEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    // This filter sees events posted by the game thread before Application's filter does.
    GuiPrimitives::HandOver::Acquire(GuiPrimitives::HandOver::AnyPostedEvent());
    // Keys reach the system window before its widgets: only the widgets' copy counts.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The press of Alt may carry Alt's own modifier bit, so that bit is masked out. Ctrl
            // or Shift held at the same time still rules it out.
            const bool altAlone = key->key() == Qt::Key_Alt &&
                                  (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
            // Each fresh key press sets the flag anew: in Alt+F4 the F4 clears it, and the later
            // release of Alt opens nothing. The auto-repeat of a held Alt leaves it standing.
            if (!key->isAutoRepeat()) altAlone_ = altAlone;
            if (auto* menu = qobject_cast<QMenu*>(watched)) return MenuKey(menu, key->key());
            if (const int index = IndexOfButton(watched); index >= 0) {
                return bar_.Button(index)->hasFocus() && ButtonKey(index, key->key());
            }
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && BarTakesKeys() &&
                static_cast<QWidget*>(watched)->window() == bar_.window()) {
                Enter(0);
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Alt || key->isAutoRepeat() || !altAlone_) return false;
            altAlone_ = false;
            if (widget->window() != bar_.window() || !BarTakesKeys()) return false;
            Enter(0);
            return true;
        }
        case QEvent::MouseButtonPress:
            // A click while Alt is held makes Alt part of a mouse action, so its release must not
            // open a menu.
            altAlone_ = false;
            return false;
        default:
            return false;
    }
}

bool MenuBarKeys::BarTakesKeys() const {
    if (!bar_.isVisible() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        return false;
    }
    // A full-screen window over the bar (settings, winner board) has it hidden.
    QWidget* frame = bar_.parentWidget();
    if (!frame) return true;
    const QObjectList& siblings = frame->children();
    // Later siblings are drawn above earlier ones, so only those after the bar in the list can
    // cover it. Hidden ones and separate windows do not count.
    for (qsizetype i = siblings.indexOf(&bar_) + 1; i < siblings.size(); ++i) {
        auto* over = qobject_cast<QWidget*>(siblings.at(i));
        if (over && over->isVisible() && !over->isWindow() &&
            over->geometry().intersects(bar_.geometry())) {
            return false;
        }
    }
    return true;
}

bool MenuBarKeys::MenuKey(QMenu* menu, int key) {
    const int index = IndexOfMenu(menu);
    // Sub-menus are not entries of the bar and give -1 here, so their keys stay with Qt.
    if (index < 0) return false;
    switch (key) {
        case Qt::Key_Right:
            // An item with a sub-menu opens it, as in any menu.
            if (menu->activeAction() && menu->activeAction()->menu()) return false;
            menu->close();
            Enter(index + 1);
            return true;
        case Qt::Key_Left:
            menu->close();
            Enter(index - 1);
            return true;
        case Qt::Key_F10:
            menu->close();
            Leave();
            return true;
        default:
            return false;
    }
}

bool MenuBarKeys::ButtonKey(int index, int key) {
    switch (key) {
        case Qt::Key_Right:
            Enter(index + 1);
            return true;
        case Qt::Key_Left:
            Enter(index - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Up:
            // The focus goes back before the click. Afterwards, Leave could pull it away from
            // whatever the click has opened.
            Leave();
            bar_.Button(index)->click();
            return true;
        case Qt::Key_Escape:
        case Qt::Key_F10:
            Leave();
            return true;
        default:
            return false;
    }
}

void MenuBarKeys::Enter(int index) {
    const int count = bar_.ButtonCount();
    if (count == 0) return;
    // Wraps round in both directions. With 5 entries, index 5 gives 0; index -1 leaves a remainder
    // of -1 in C++, and adding 5 makes it 4, the last entry.
    index = (index % count + count) % count;
    // The window keeps its own focus widget even while an open menu, a window in its own right,
    // receives the keys.
    QWidget* focus = bar_.window()->focusWidget();
    const bool onBar = focus && bar_.isAncestorOf(focus);
    // Moving from one button of the bar to the next must not replace the remembered widget with a
    // button.
    if (!onBar) focusBefore_ = focus;
    if (QMenu* menu = bar_.MenuAt(index)) {
        // Only the open menu shows as chosen.
        if (onBar) Leave();
        bar_.OpenMenu(index);
        // Chooses the first item that can be used, passing over separators and disabled or hidden
        // items. If there is none, the menu opens with nothing chosen.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                menu->setActiveAction(action);
                break;
            }
        }
    } else {
        bar_.Button(index)->setFocus(Qt::TabFocusReason);
    }
}

// Moves the focus only if it is still on the bar; a widget that has taken it meanwhile keeps it.
// The remembered widget is forgotten in either case, and if it is null or already deleted the bar
// just gives up the focus.
void MenuBarKeys::Leave() {
    QWidget* focus = bar_.window()->focusWidget();
    if (focus && bar_.isAncestorOf(focus)) {
        if (focusBefore_) {
            focusBefore_->setFocus(Qt::OtherFocusReason);
        } else {
            focus->clearFocus();
        }
    }
    focusBefore_ = nullptr;
}

// The menu must not be null: a plain entry has a null menu and would match.
int MenuBarKeys::IndexOfMenu(const QMenu* menu) const {
    for (int i = 0; i < bar_.ButtonCount(); ++i) {
        if (bar_.MenuAt(i) == menu) return i;
    }
    return -1;
}

int MenuBarKeys::IndexOfButton(const QObject* button) const {
    for (int i = 0; i < bar_.ButtonCount(); ++i) {
        if (bar_.Button(i) == button) return i;
    }
    return -1;
}

}  // namespace Tessarix
