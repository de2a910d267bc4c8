#pragma once
// The rack: a horizontal strip of eight slots below the board, showing the tiles of the human
// player whose turn it is. Design rectangle 282 x 46 at y 480, centred across the screen.

#include "screen/TilePanel.h"

namespace Tessarix {

class WordPanel : public TilePanel {
public:
    WordPanel(GuiPrimitives::Window* mainWindow, ScreenParts& parts);

    // The first joker gets this letter and stops being a joker (a joker regained by laying its
    // letter on the board goes back to being that letter). No repaint.
    void ConvertJoker(char16_t letter);

protected:
    // Centred across the screen.
    QRect ComputePixelRect() const override;
    QPointF SlotCentre(int slot, const QSize& size) const override;
    void DrawBackground(QPainter& painter) override;
    void TileArrived() override;
};

}  // namespace Tessarix
