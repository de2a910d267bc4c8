/*
 * Builds the bar's buttons and menus from a menu resource and reports through two callbacks: one
 * gets the command of a chosen item or plain button, the other a menu that is about to open. What
 * a command does is decided elsewhere. The top menus are in menus_, while allMenus_ also has the
 * sub-menus; buttonMenus_ runs parallel to buttons_, with null for a plain button, so an index
 * means the same entry in both. ApplySizes fits all of it to the widget and runs again at each
 * resize.
 */
#include "shell/MenuBarView.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

#include "gui/GradientBar.h"
#include "shell/CommandIds.h"
#include "shell/MenuBarKeys.h"

namespace Tessarix {
namespace {

void CheckIn(QMenu* menu, int command) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            CheckIn(sub, command);
            continue;
        }
        // A separator has no data and reads as 0, which is neither language identifier. Other
        // commands keep their state; of the two language items, the chosen one gets the mark and
        // the other loses it.
        const int id = action->data().toInt();
        if (id == Command::English || id == Command::Russian) action->setChecked(id == command);
    }
}

}  // namespace

MenuBarView::MenuBarView(const MenuResource& resource, CommandSink onCommand, OpeningSink onOpening,
                         QWidget* parent)
    : QWidget(parent), onCommand_(std::move(onCommand)), onOpening_(std::move(onOpening)) {
    setObjectName(QString("MenuBar%1").arg(resource.number));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const MenuButton& entry : resource.buttons) {
        auto* button = new QToolButton(this);
        // Keeps clicks and Tab from moving the focus to a button. An explicit setFocus, as
        // MenuBarKeys::Enter uses, still works.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        const QString text = QString::fromStdString(entry.text);
        if (entry.dropDown.empty()) {
            button->setText(text);
            // Copied for the lambda, because the entry belongs to the resource, which need not
            // outlive the constructor.
            const int command = entry.command;
            connect(button, &QToolButton::clicked, this, [this, command] { onCommand_(command); });
            buttonMenus_.push_back(nullptr);
        } else {
            // The menus open upwards, from the bar at the bottom of the screen.
            button->setText(text + QStringLiteral(" \u25B4"));
            QMenu* menu = BuildMenu(entry.dropDown, text);
            menus_.push_back(menu);
            buttonMenus_.push_back(menu);
            connect(button, &QToolButton::clicked, this,
                    [this, menu, button] { OpenUpwards(menu, button); });
        }
        buttons_.push_back(button);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    ApplySizes();
    new MenuBarKeys(*this);
}

void MenuBarView::OpenMenu(int index) {
    if (QMenu* menu = MenuAt(index)) OpenUpwards(menu, Button(index));
}

QMenu* MenuBarView::BuildMenu(const std::vector<MenuItem>& items, const QString& title) {
    auto* menu = new QMenu(title, this);
    allMenus_.push_back(menu);
    // Connected for sub-menus as well, so the callback runs for each level just before it appears,
    // while its items can still be changed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { onOpening_(menu); });
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuItem::Kind::SubMenu:
                // The same method builds the deeper levels, so a sub-menu of any depth gets the
                // opening callback and a place in allMenus_ for its styling.
                menu->addMenu(BuildMenu(item.items, QString::fromStdString(item.text)));
                break;
            case MenuItem::Kind::Command: {
                QAction* action = menu->addAction(QString::fromStdString(item.text));
                action->setData(item.command);
                if (item.command == Command::English || item.command == Command::Russian) {
                    action->setCheckable(true);
                }
                const int command = item.command;
                connect(action, &QAction::triggered, this,
                        [this, command] { onCommand_(command); });
                break;
            }
        }
    }
    return menu;
}

// The menu's lower edge rests on the button's top, and the menu moves left where it would pass the
// bar's right edge. For a button at x 400, y 1000, a bar ending at 480 and a menu of 150 by 200, x
// is min(400, 330) = 330 and the top is 800.
void MenuBarView::OpenUpwards(QMenu* menu, QToolButton* button) {
    const QSize size = menu->sizeHint();
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    const int rightEdge = mapToGlobal(QPoint(width(), 0)).x();
    const int x = std::min(topLeft.x(), rightEdge - size.width());
    menu->popup(QPoint(x, topLeft.y() - size.height()));
    // The size before the first showing may not follow the style yet; the shown menu knows.
    if (menu->isVisible() && menu->geometry().bottom() + 1 != topLeft.y()) {
        // Needed when the real height differs from the hint: with the button's top at 1000, a menu
        // that comes out 220 high instead of 200 has its top moved from 800 to 780.
        menu->move(menu->x(), topLeft.y() - menu->height());
    }
}

// Going through the top menus is enough, because CheckIn descends into the sub-menus itself.
void MenuBarView::CheckLanguageItem(int command) {
    for (QMenu* menu : menus_)
        CheckIn(menu, command);
}

void MenuBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    GuiPrimitives::PaintGradientBar(
        painter, rect(),
        {QColor(0xf3, 0xf6, 0xfb), QColor(0xcc, 0xd7, 0xe8), QColor(0x7d, 0x93, 0xb8)});
}

void MenuBarView::resizeEvent(QResizeEvent*) {
    ApplySizes();
}

void MenuBarView::ApplySizes() {
    // A bar 50 pixels high gives type of 18 pixels and a padding of 14. The lower limits of 16 and
    // 9 keep the sizes usable for a very low bar.
    const int h = std::max(16, height());
    const int font = std::max(9, h * 36 / 100);
    // On a narrow window the buttons' padding, then their type, give way so that no title is
    // cut; the type stays at 9 pixels at least.
    int buttonFont = font;
    int padding = h * 28 / 100;
    // Each round styles the buttons, adds up their widths and shrinks one value if the sum is too
    // wide. A padding of 14 goes to 7, 3 and 2; after that the type loses one pixel a round.
    for (;;) {
        const QString buttonStyle =
            QString(
                "QToolButton { color: #1b2f55; font-size: %1px; padding: 0 %2px; border: none; }"
                "QToolButton:hover { background: rgba(47,109,196,40); }"
                "QToolButton:focus { background: #2f6dc4; color: white; }"
                "QToolButton:pressed { background: #2f6dc4; color: white; }")
                .arg(buttonFont)
                .arg(padding);
        int wanted = 0;
        for (QToolButton* button : buttons_) {
            // Set before the size hint is asked for, since the hint depends on the type and
            // padding in the style.
            button->setStyleSheet(buttonStyle);
            button->setFixedHeight(h);
            wanted += button->sizeHint().width();
        }
        // The second condition ends the loop on a bar that is too narrow even for the smallest
        // sizes, which then stay.
        if (wanted <= width() || (padding <= 2 && buttonFont <= 9)) break;
        if (padding > 2) {
            padding = std::max(2, padding / 2);
        } else {
            --buttonFont;
        }
    }
    // The menus keep the unreduced type size, as the bar's width does not limit them. Each arg
    // call fills the lowest-numbered marker left, so the calls follow the numbers and not the
    // places in the text. At a height of 50 an item has 35 pixels of padding on the left, which
    // leaves room for the check mark, 14 wide and starting at 9.
    const QString menuStyle =
        QString(
            "QMenu { background: #f7f9fc; border: 1px solid #7d93b8; padding: %2px 0; "
            "font-size: %1px; color: #1b2f55; }"
            "QMenu::item { padding: %3px %4px %3px %5px; }"
            "QMenu::item:selected { background: #2f6dc4; color: white; }"
            "QMenu::separator { height: 1px; background: #c3cddd; margin: %2px %3px; }"
            "QMenu::indicator { width: %6px; height: %6px; left: %3px; }")
            .arg(font)
            .arg(h / 10)
            .arg(h * 18 / 100)
            .arg(h * 60 / 100)
            .arg(h * 70 / 100)
            .arg(font * 8 / 10);
    // Sub-menus are children of this view and not of the menu that opens them, so they do not
    // inherit that menu's style and need their own.
    for (QMenu* menu : allMenus_)
        menu->setStyleSheet(menuStyle);
}

}  // namespace Tessarix
