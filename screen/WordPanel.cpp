/*
 * Places the tile strip in the middle of the screen's width and stretches its picture over the
 * window, leaving the rest to TilePanel.
 */
#include "screen/WordPanel.h"

#include <QWidget>

#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackground = Pictures::kRack;
constexpr QRect kDesign(0, 480, 282, 46);
}  // namespace

WordPanel::WordPanel(Window* mainWindow, ScreenParts& parts)
    : TilePanel(mainWindow, "TessarixWordPanel", "WordPanel", kDesign, kBackground, parts,
                TileSpot::Rack) {}

QRect WordPanel::ComputePixelRect() const {
    // The width is scaled before it is halved, so the strip stays centred at other scales; the
    // design x is not used.
    const int width = ScaleX(kDesign.width());
    return QRect(CurrentMetrics().screenWidth / 2 - width / 2, ScaleY(kDesign.y()), width,
                 ScaleY(kDesign.height()));
}

QPointF WordPanel::SlotCentre(int slot, const QSize& size) const {
    return QPointF(static_cast<double>(size.width()) * (slot + 1) / kSlots,
                   static_cast<double>(size.height()) / 2);
}

void WordPanel::DrawBackground(QPainter& painter) {
    const QWidget* handle = GetHandle();
    // Takes the window's current size, not the design size.
    background_.DrawStretched(0, painter, 0, 0, handle->width(), handle->height());
}

}  // namespace Tessarix
