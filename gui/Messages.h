#pragma once
// The message numbers of the window layer. Qt events are turned into these numbers (WindowWidget)
// and every message of every window passes through the one window procedure
// (Application::WindowProc), which decides who receives it. The numbers are those of the
// handheld's window system, so the windows read like the rest of the program describes them.

#include <cstdint>

class QWidget;

namespace GuiPrimitives {

// A window's handle is the Qt widget it owns.
using WindowHandle = QWidget*;
using WParam = std::intptr_t;
using LParam = std::intptr_t;

namespace Message {

constexpr int Create = 1;           // WM_CREATE: a window was created
constexpr int Destroy = 2;          // WM_DESTROY: the main window closes; the program ends
constexpr int KillFocus = 8;        // WM_KILLFOCUS: wParam is the handle that gets the focus
constexpr int Paint = 15;           // WM_PAINT: lParam points at the QRect to repaint
constexpr int SettingChange = 26;   // WM_SETTINGCHANGE: wParam ScreenChanged = the screen resized
constexpr int Help = 83;            // WM_HELP: the user asked for help
constexpr int Command = 273;        // WM_COMMAND: low word of wParam = command id, lParam = control
constexpr int Timer = 275;          // WM_TIMER: wParam is the timer id
constexpr int InitMenuPopup = 279;  // WM_INITMENUPOPUP: wParam is the QMenu about to open
constexpr int MouseMove = 512;      // WM_MOUSEMOVE: the stylus moves while down
constexpr int LButtonDown = 513;    // WM_LBUTTONDOWN: the stylus touches the screen
constexpr int LButtonUp = 514;      // WM_LBUTTONUP: the stylus is lifted

constexpr int User = 1024;
constexpr int Drop = User + 1;            // DropMessage: wParam is the drag window's handle
constexpr int JokerCancelled = User + 2;  // JokerCancelledMessage
constexpr int JokerChosen = User + 3;     // JokerChosenMessage
constexpr int ShowResults = User + 4;     // ShowResultsMessage
constexpr int HintsReady = User + 5;      // a hint list's search is done
constexpr int ReviewDone = User + 6;      // a review is worked out

}  // namespace Message

// wParam of SettingChange when the screen changed size or orientation.
constexpr WParam ScreenChanged = 0x3002;

// Command identifiers the layer itself knows: the title strip's OK button, Escape on a
// full-screen window (the window's "go back"), and the two language items that every opening
// menu checks.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int EnglishItem = 32807;
constexpr int RussianItem = 32808;

constexpr int LowWord(WParam value) {
    return static_cast<int>(value & 0xFFFF);
}

// A command that closes a full-screen window that has nothing to cancel: its OK or Escape.
constexpr bool ClosesWindow(WParam value) {
    return LowWord(value) == IdOk || LowWord(value) == IdCancel;
}

inline WParam HandleParam(WindowHandle handle) {
    return reinterpret_cast<WParam>(handle);
}
inline WindowHandle HandleFromParam(std::intptr_t value) {
    return reinterpret_cast<WindowHandle>(value);
}

}  // namespace GuiPrimitives
