#pragma once
// The widget of one language menu bar, in the device frame's menu bar area at the bottom: a
// button per entry of the menu resource. A drop-down button opens its menu upwards; a menu item
// or a plain button reports its command. Items carry their command identifier in
// QAction::data(), which is how the language items are found and checked. The keyboard reaches
// the bar through MenuBarKeys (F10, Alt).

#include <QWidget>

#include <functional>
#include <vector>

#include "shell/MenuResources.h"

class QMenu;
class QToolButton;

namespace Tessarix {

class MenuBarView : public QWidget {
public:
    using CommandSink = std::function<void(int command)>;
    using OpeningSink = std::function<void(QMenu* menu)>;

    MenuBarView(const MenuResource& resource, CommandSink onCommand, OpeningSink onOpening,
                QWidget* parent = nullptr);

    // The drop-down menus in button order (the sub-menus hang below them) and the buttons, for
    // the tests, which open the menus as a player does.
    const std::vector<QMenu*>& Menus() const { return menus_; }
    QToolButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    // The drop-down menu of the button `index`, or null for a plain button.
    QMenu* MenuAt(int index) const { return buttonMenus_.at(static_cast<std::size_t>(index)); }
    // Opens the drop-down menu of the button `index` upwards.
    void OpenMenu(int index);
    // Checks the item of `command` wherever it stands and unchecks the other language item.
    void CheckLanguageItem(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenu* BuildMenu(const std::vector<MenuItem>& items, const QString& title);
    void OpenUpwards(QMenu* menu, QToolButton* button);
    void ApplySizes();

    CommandSink onCommand_;
    OpeningSink onOpening_;
    std::vector<QToolButton*> buttons_;
    std::vector<QMenu*> menus_;
    std::vector<QMenu*> buttonMenus_;
    std::vector<QMenu*> allMenus_;
};

}  // namespace Tessarix
