#pragma once
// The rack: a horizontal strip of eight slots below the board, showing the tiles of the human
// player whose turn it is. Design rectangle 282 x 46 at y 480, centred across the screen.

#include "screen/TilePanel.h"

namespace Tessarix {

class WordPanel : public TilePanel {
public:
    WordPanel(GuiPrimitives::Window* mainWindow, ScreenParts& parts);

protected:
    // Centred across the screen.
    QRect ComputePixelRect() const override;
    QPointF SlotCentre(int slot, const QSize& size) const override;
    void DrawBackground(QPainter& painter) override;
};

}  // namespace Tessarix
