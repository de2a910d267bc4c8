#pragma once
// The "device": the program's top-level window, standing in for the handheld's screen. Its
// client area is the screen of the window layer (480 x 640 at the default size, resizable):
//
//   +----------------------------+  0
//   | title strip  [?] [OK]      |  TitleStrip, height = workAreaTop (50 of 640)
//   +----------------------------+  workAreaTop
//   |                            |
//   | work area                  |  the main window; height = SM_CYFULLSCREEN (540 of 640)
//   |          (on-screen keyboard raised over the bottom when asked)
//   +----------------------------+
//   | menu bar                   |  one language menu bar at a time (50 of 640)
//   +----------------------------+  screen height
//
// Full-screen windows (FullScreenWindow) are children of the frame covering the work area and
// the menu bar while open. Every layout publishes the screen metrics (CurrentMetrics) and, after
// a resize, sends the screen change (SettingChange, ScreenChanged) to the root window, which
// lays out every child again. Closing the frame sends Destroy to the root. F1 and the help button
// ask for help (Help) from the window that has the focus, else the topmost open window. Enter
// and Escape that no field took press the title strip's OK while a full-screen window shows it.
//
// A wide window lays out as a desktop window instead (FrameLayout.h): bars of the font's height,
// the work area a column at the left and a side panel (SetSidePanel) beside it; the on-screen
// keyboard then comes up only when the player asked for it (SetKeyboardOnDesktop) or the window
// is being driven by touch, and over the side panel, never over the board.
//
// One frame per program; it makes itself the current one.

#include <QWidget>

#include <vector>

#include "gui/Messages.h"

namespace GuiPrimitives {

class TitleStrip;

class DeviceFrame : public QWidget {
public:
    static constexpr int kDefaultWidth = 480;
    static constexpr int kDefaultHeight = 640;

    explicit DeviceFrame(const QString& title);
    ~DeviceFrame() override;

    static DeviceFrame* Current();

    // In the frame's client coordinates.
    QRect WorkArea() const;
    QRect MenuBarArea() const;
    QRect FullScreenArea() const;
    // The side panel's place; empty in the handheld layout.
    QRect PanelArea() const;
    bool IsDesktop() const;
    // Shown in the panel's place in the desktop layout, hidden in the handheld one.
    void SetSidePanel(QWidget* panel);
    QWidget* SidePanel() const { return panel_; }

    // Menu bars live in the menu bar area; one is visible at a time, the one shown last.
    void AddMenuBar(QWidget* bar);
    void ShowMenuBar(QWidget* bar);
    void HideMenuBar(QWidget* bar);
    QWidget* VisibleMenuBar() const;  // for the tests

    // The title strip's OK button for a full-screen window: a click (or Enter that no field
    // took) sends the command IdOk to `owner`'s handle, Escape the command IdCancel. Hiding it
    // for another owner changes nothing.
    void ShowDoneButton(WindowHandle owner);
    void HideDoneButton(WindowHandle owner);
    WindowHandle DoneButtonOwner() const { return doneOwner_; }  // for the tests
    TitleStrip* Title() const { return title_; }

    // The on-screen keyboard (a widget of the dialogs): raised over the bottom of the work area,
    // just above the menu bar, across the whole width, at its height for that width.
    void SetKeyboard(QWidget* keyboard);
    void RaiseKeyboard();
    void LowerKeyboard();
    bool KeyboardRaised() const;  // for the tests
    // Whether the desktop layout shows the on-screen keyboard for typing (the handheld layout
    // always does).
    void SetKeyboardOnDesktop(bool on) { keyboardOnDesktop_ = on; }
    bool KeyboardWanted() const;
    QWidget* Keyboard() const { return keyboard_; }

    // Asks for help from the window concerned (F1 and the help button).
    void RequestHelp();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void PlaceKeyboard();
    int DesktopBarHeight() const;

    TitleStrip* title_;
    std::vector<QWidget*> menuBars_;
    QWidget* keyboard_ = nullptr;
    QWidget* panel_ = nullptr;
    bool keyboardOnDesktop_ = false;
    bool touched_ = false;  // a finger has driven the window
    WindowHandle doneOwner_ = nullptr;
};

}  // namespace GuiPrimitives
