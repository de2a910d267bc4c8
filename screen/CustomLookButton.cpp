#include "screen/CustomLookButton.h"

#include <QWidget>

#include "screen/DragObject.h"
#include "screen/Selection.h"
#include "screen/WordPanel.h"
#include "shell/CommandHandler.h"

namespace Tessarix {

using namespace GuiPrimitives;

CustomLookButton::CustomLookButton(Window* mainWindow, ScreenParts& parts)
    : PictureButton(mainWindow, "TessarixCustomLookButton", "CustomLookButton",
                    QRect(400, 465, 70, 68), 146, 147),
      parts_(parts) {}

void CustomLookButton::StylusMoved() {
    if (!IsPressed() || !GetHandle()) return;
    const QPoint at = StylusPosition(GetHandle());
    if (!GetHandle()->rect().contains(at)) SetPressed(false);
}

void CustomLookButton::HandleMessage(int code, WParam, LParam) {
    if (code == Message::LButtonDown && !IsPressed()) {
        SetPressed(true);
    } else if (code == Message::LButtonUp && IsPressed()) {
        SetPressed(false);
        if (handler_) handler_->Execute();
    } else if (code == Message::KillFocus) {
        SetPressed(false);
    }
}

bool CustomLookButton::Drop(WindowHandle) {
    if (HitTest() != this) return false;
    DragObject& drag = *parts_.drag;
    const TileToken token = drag.TakeToken();
    drag.Hide();
    if (token.IsTile()) {
        parts_.rack->AddTile(token);
        parts_.selection->Clear();
        parts_.rack->Invalidate();
    }
    return true;
}

}  // namespace Tessarix
