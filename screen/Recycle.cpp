#include "screen/Recycle.h"

#include "resources/PictureNumbers.h"
#include "screen/RecyclePanel.h"

namespace Tessarix {

using namespace GuiPrimitives;

Recycle::Recycle(Window* mainWindow, RecyclePanel& panel)
    : PictureButton(mainWindow, "TessarixRecycle", "Recycle", QRect(10, 470, 52, 65),
                    Pictures::kExchangeButton, Pictures::kExchangeButtonPressed),
      panel_(panel) {}

void Recycle::HandleMessage(int code, WParam, LParam) {
    if (code == Message::LButtonDown) Toggle();
}

void Recycle::Toggle() {
    panel_.SetVisible(!panel_.IsVisibleFlag());
    SetPressed(!IsPressed());
}

}  // namespace Tessarix
