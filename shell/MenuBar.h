#pragma once
// One language menu bar as a window of the layer: its widget (MenuBarView) sits in the device
// frame's menu bar area, and its command table maps command identifiers to handlers. Commands of
// the menus reach it through the window procedure: a command with no control behind it goes to
// the active menu bar, which runs the first handler registered for the identifier (unknown
// identifiers are ignored). The language items 32807 and 32808 are handled by the bar itself.

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

#include "gui/Window.h"
#include "shell/MenuBarView.h"

namespace Tessarix {

class CommandHandler;
class MenuSet;

class MenuBar : public GuiPrimitives::Window {
public:
    MenuBar(int resourceNumber, GuiPrimitives::Window* parent, MenuSet* menuSet);
    ~MenuBar() override;

    void Register(int command, CommandHandler* handler);
    // Hides the bar (the other language's bar is shown).
    void Hide();
    // Null until the bar is first shown. For the tests.
    MenuBarView* View() const { return view_; }

    // Creates the bar's widget on first use and makes it the visible bar of the frame.
    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    GuiPrimitives::Window* HitTest() override;
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void AddChild(GuiPrimitives::Window* child) override;
    void RemoveTile(int a, int b) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    GuiPrimitives::WindowHandle GetHandle() const override;
    void Relayout() override;
    void Capture(bool on) override;
    void Reserved() override;
    void MoveTo(int x, int y, int width, int height) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

private:
    void SwitchLanguage(int command);

    int resourceNumber_;
    GuiPrimitives::Window* parent_;
    MenuSet* menuSet_;
    QPointer<MenuBarView> view_;
    std::vector<std::pair<int, CommandHandler*>> commands_;
    QPointer<QWidget> previousCapture_;
};

}  // namespace Tessarix
