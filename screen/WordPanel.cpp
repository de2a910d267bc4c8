#include "screen/WordPanel.h"

#include <QWidget>

#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackground = Pictures::kRack;
// Centred across the canvas, its proportions kept so that the slots fit their tiles.
constexpr QRect kDesign((480 - 282) / 2, 480, 282, 46);
}  // namespace

WordPanel::WordPanel(Window* mainWindow, ScreenParts& parts)
    : TilePanel(mainWindow, "TessarixWordPanel", "WordPanel", kDesign, kBackground, parts,
                TileSpot::Rack) {}

QRect WordPanel::ComputePixelRect() const {
    const QRect rect = CanvasToPixels(kDesign, Anchor::Bottom);
    // Centred on the work area itself, whatever the rounding of the canvas.
    return QRect(CurrentMetrics().screenWidth / 2 - rect.width() / 2, rect.y(), rect.width(),
                 rect.height());
}

QPointF WordPanel::SlotCentre(int slot, const QSize& size) const {
    return QPointF(static_cast<double>(size.width()) * (slot + 1) / kSlots,
                   static_cast<double>(size.height()) / 2);
}

void WordPanel::DrawBackground(QPainter& painter) {
    const QWidget* handle = GetHandle();
    background_.DrawStretched(0, painter, 0, 0, handle->width(), handle->height());
}

}  // namespace Tessarix
