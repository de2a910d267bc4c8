#pragma once
// What the joker letter box and the word box share: a small captioned box on the device frame
// with an edit field (centred text), an OK button and a Cancel button, laid out on the box's
// design width (W = design width x screen width / 480, H = 140 x screen width / 480, at x 50 and
// y = 70 x full-screen height / 540):
//
//   +------------------------------+
//   | caption                      |   H - 2 x (H / 3)
//   |+----------------------------+|
//   ||            edit            ||   H / 3 - 2
//   |+----------------------------+|
//   ||     OK     ||   Cancel     ||   H / 3 - 2
//   +------------------------------+
//
// The box is modal in effect: while it is active, the windows beneath it are disabled and the
// on-screen keyboard shows the letters of its language. The text never grows beyond the longest
// text the box accepts: what is typed or pasted beyond it is cut off, the caret at the end.
// Enter confirms and Escape cancels, as the OK and Cancel buttons do.
//
// The window that uses it owns the box's window (a WindowBase created on the device frame) and
// forwards its window operations here: EntryBoxWindow does that.

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "gui/WindowBase.h"

class QPainter;

namespace Tessarix {

class EntryBox {
public:
    // Command identifiers of the three controls.
    static constexpr int kOkButton = 1001;
    static constexpr int kCancelButton = 1002;
    static constexpr int kEdit = 1003;

    // `editLimit`: the characters the edit field takes; `longest`: the longest text accepted.
    EntryBox(GuiPrimitives::WindowBase& window, int designWidth, int editLimit, int longest);

    // The box's rectangle on the device frame for the current screen.
    QRect PixelRect() const;
    // After the window's handle exists: the controls, everything hidden and disabled.
    void Create();

    // On: disables `beneath` (those that were enabled), enables the box, sets the texts, puts
    // `text` into the field with the focus, selects its first `selected` characters and raises
    // the keyboard of `language`; then shows the box. Off: the reverse, and the box is hidden.
    void Open(const QString& caption, const QString& text, int selected,
              const std::string& language, std::vector<QWidget*> beneath);
    void Close();
    bool IsOpen() const;

    // A refusal: the keyboard goes down for a warning box with `text`, then comes back; the box
    // stays open with its text.
    void Refuse(const QString& text);
    // The edit field's change: the text is cut to the longest accepted, the caret at its end.
    void KeepLength();

    QString Text() const;
    QLineEdit* Edit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The window operations of the box.
    GuiPrimitives::Window* HitTest();
    bool Owns(GuiPrimitives::WindowHandle handle) const;
    void Paint(QPainter& painter);
    // The controls' places for the window's current size (the window's Relayout calls it).
    void PlaceControls();

private:
    GuiPrimitives::WindowBase& window_;
    int designWidth_;
    int longest_;
    int editLimit_;
    QString caption_;
    std::string language_;
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QLineEdit> edit_;
    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cancel_;
};

}  // namespace Tessarix
