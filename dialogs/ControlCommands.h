#pragma once
// The controls of the dialogs (buttons, combo boxes, edit fields, the tab bar) report to their
// window the way the handheld's controls did: a Command message through the window procedure,
// with the control's identifier in the low word of wParam, what happened in the high word and
// the control's handle in lParam. So their handling is guarded like every other message, and
// the window finds the control by its handle (FindByHandle).

#include "gui/Messages.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace Tessarix::Notify {

constexpr int Clicked = 0;         // BN_CLICKED: a button was pressed
constexpr int SelectionDone = 9;   // CBN_SELENDOK: a selection was confirmed in a combo box
constexpr int Changed = 0x300;     // EN_CHANGE: the text of an edit field changed
constexpr int PageChanged = 0x11;  // the tab bar turned to another page (wParam high word)

constexpr GuiPrimitives::WParam MakeWParam(int id, int notification) {
    return static_cast<GuiPrimitives::WParam>((static_cast<unsigned>(notification) << 16) |
                                              (static_cast<unsigned>(id) & 0xFFFF));
}
constexpr int HighWord(GuiPrimitives::WParam value) {
    return static_cast<int>((value >> 16) & 0xFFFF);
}

// Sends the Command of `control` to the window procedure at once.
void SendCommand(QWidget* control, int id, int notification);

// A click of the button sends (id, Clicked).
void ReportClicks(QAbstractButton* button, int id);
// A selection the user makes in the combo box sends (id, SelectionDone).
void ReportSelections(QComboBox* combo, int id);
// Every change of the text, typed or set, sends (id, Changed).
void ReportChanges(QLineEdit* edit, int id);

}  // namespace Tessarix::Notify
