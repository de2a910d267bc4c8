#pragma once
// The program's own help viewer: a full-screen window of the device frame showing a help file
// in Qt's rich-text browser, at the anchor asked for. Links inside the help move within it
// (and Back with Alt+Left, as in any browser); a web address opens in the desktop's browser.
// The title strip's OK closes it. One per program; the shell creates it with the other
// full-screen windows and HelpLauncher opens it:
//
//   help.CreateOnFrame();
//   main.AddChild(&help);
//   ...
//   help.ShowPage(url);   // false, nothing shown, when the file is not there

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "gui/FullScreenWindow.h"

namespace GuiPrimitives {

class HelpWindow : public FullScreenWindow {
public:
    explicit HelpWindow(Window* parent);
    ~HelpWindow() override;

    // The help window of the program, or null.
    static HelpWindow* Current();

    // Creates the window and its browser on the device frame, hidden.
    void Create();
    // Opens the window at `url` (a local file with an optional fragment).
    bool ShowPage(const QUrl& url);

    QTextBrowser* Browser() const { return browser_; }  // for the tests

    // Closes it and gives the window beneath back what it had: its OK button, its input.
    void CloseHelp();

    void HandleMessage(int code, WParam wParam, LParam lParam) override;
    void Relayout() override;
    void Paint(QPainter& painter, const QRect& invalid) override;

private:
    QPointer<QTextBrowser> browser_;
    // What help opened over: a full-screen window keeps its OK button and the main window
    // its state, and the field that had the keys has them again.
    QPointer<QWidget> previousOwner_;
    QPointer<QWidget> previousFocus_;
    bool rootWasEnabled_ = true;
    QString previousTitle_;
};

}  // namespace GuiPrimitives
