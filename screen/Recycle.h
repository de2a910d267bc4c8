#pragma once
// The exchange button at the lower left: a toggle. Each tap shows or hides the exchange panel on
// which the player collects the tiles to give back. A tile dropped on it is not taken (it goes
// back to the rack through the main window). While the panel is hidden with tiles on it, the
// button shows how many, so that tiles left there are not forgotten.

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
    void Paint(QPainter& painter, const QRect& invalid) override;
    // The number shown on the button; 0 when none is.
    int ShownCount() const;

private:
    RecyclePanel& panel_;
};

}  // namespace Tessarix
