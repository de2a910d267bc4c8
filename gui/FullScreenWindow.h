#pragma once
// A window that covers the device's work area and menu bar while it is open: the winner board,
// the about window, the dictionary editor and the settings sheet. It is created hidden as a child
// of the device frame and added to the main window like every other window:
//
//   about.CreateOnFrame();          // hidden until opened
//   main.AddChild(&about);
//   ...
//   about.Open();                   // main window disabled, title-strip OK shown, on top
//   // the OK button (and Enter) arrives as HandleMessage(Message::Command, IdOk, 0), Escape
//   // as IdCancel: the window's way back (ClosesWindow() takes both for a window that has
//   // nothing to cancel)
//   about.Close();                  // main window enabled again, hidden, OK removed
//
// Show() hides it (the main window's Show() calls it for every child); it answers HitTest() and
// FindByHandle() only while open. Relayout() covers the new work area and menu bar.
//
// A window opened beside the board (SetBesideBoard) takes the side panel's place instead in the
// frame's desktop layout, so that the board stays in sight.

#include "gui/WindowBase.h"

namespace GuiPrimitives {

class FullScreenWindow : public WindowBase {
public:
    FullScreenWindow(Window* parent, QString className, QString windowName);

    // Creates the handle on the current device frame (top-level without one), hidden.
    void CreateOnFrame();

    void Show() override;
    Window* FindByHandle(WindowHandle handle) override;

    // Disables the main window, enables this one, shows the title strip's OK button when asked
    // and shows this window over everything else.
    void Open(bool withDoneButton = true);
    // Enables the main window, disables and hides this one and removes its OK button.
    void Close();
    bool IsOpen() const;

    // In the side panel's place in the desktop layout, over everything in the handheld one.
    void SetBesideBoard(bool beside) { besideBoard_ = beside; }

protected:
    QRect ComputePixelRect() const override;

private:
    bool besideBoard_ = false;
};

}  // namespace GuiPrimitives
