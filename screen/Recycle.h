#pragma once
// The exchange button at the lower left: a toggle. Each tap shows or hides the exchange panel on
// which the player collects the tiles to give back. A tile dropped on it is not taken (it goes
// back to the rack through the main window).

#include "screen/PictureButton.h"

namespace Tessarix {

class RecyclePanel;

class Recycle : public PictureButton {
public:
    Recycle(GuiPrimitives::Window* mainWindow, RecyclePanel& panel);

    // Shows or hides the exchange panel, as a tap does.
    void Toggle();
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    RecyclePanel& panel_;
};

}  // namespace Tessarix
