#pragma once
// The menu bar without a pointer. F10, or Alt pressed and released alone, opens the bar's first
// menu while the bar shows and nothing covers it (no box, no full-screen window). In an open
// menu the arrows, Enter and Escape work as in any menu, and Left and Right go on to the
// neighbouring entry of the bar: a menu opens, a plain entry (About) takes the keyboard focus,
// where Enter, Space or Up chooses it and Escape leaves the bar.

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;

namespace Tessarix {

class MenuBarView;

class MenuBarKeys : public QObject {
public:
    explicit MenuBarKeys(MenuBarView& bar);
    ~MenuBarKeys() override;

    // The entry `index` of the bar (wrapping around): its menu opens with the first item
    // chosen, or the plain entry takes the focus.
    void Enter(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The bar shows, in the active window, with nothing over it, and no box or menu is open.
    bool BarTakesKeys() const;
    bool MenuKey(QMenu* menu, int key);
    bool ButtonKey(int index, int key);
    int IndexOfMenu(const QMenu* menu) const;
    int IndexOfButton(const QObject* button) const;
    void Leave();

    MenuBarView& bar_;
    QPointer<QWidget> focusBefore_;
    bool altAlone_ = false;
};

}  // namespace Tessarix
