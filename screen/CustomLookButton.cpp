/*
 * Runs a two-state button on stylus messages: down presses it, and only an up that finds it still
 * pressed reaches the click handler.
 */
#include "screen/CustomLookButton.h"

#include <QWidget>

#include "resources/PictureNumbers.h"
#include "screen/CommandHandler.h"

namespace Tessarix {

using namespace GuiPrimitives;

CustomLookButton::CustomLookButton(Window* mainWindow, ScreenParts& parts)
    : PictureButton(mainWindow, "TessarixCustomLookButton", "CustomLookButton",
                    QRect(400, 465, 70, 68), Pictures::kDoneButton, Pictures::kDoneButtonPressed),
      parts_(parts) {}

void CustomLookButton::StylusMoved() {
    if (!IsPressed() || !GetHandle()) return;
    const QPoint at = StylusPosition(GetHandle());
    // Once released here, the later stylus-up finds the button unpressed and runs no handler.
    if (!GetHandle()->rect().contains(at)) SetPressed(false);
}

void CustomLookButton::HandleMessage(int code, WParam, LParam) {
    if (code == Message::LButtonDown && !IsPressed()) {
        SetPressed(true);
    } else if (code == Message::LButtonUp && IsPressed()) {
        SetPressed(false);
        // The button is already up when the handler runs, so Execute meets it in its resting
        // state.
        if (handler_) handler_->Execute();
    } else if (code == Message::KillFocus) {
        SetPressed(false);
    }
}

bool CustomLookButton::Drop(WindowHandle) {
    // Returning false tells the caller that the tile was not taken here.
    if (HitTest() != this) return false;
    ReturnUnclaimedTile(parts_);
    return true;
}

}  // namespace Tessarix
