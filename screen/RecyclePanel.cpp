/*
 * Shows and hides the strip of tiles to exchange and passes its tile operations on to the turn
 * object, which holds the lists. After each change to the turn the tiles are shown anew from it,
 * so the widgets follow the turn and not the other way round.
 */
#include "screen/RecyclePanel.h"

#include <QWidget>

#include "resources/PictureNumbers.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackground = Pictures::kExchangePanel;
constexpr QRect kDesign(10, 160, 45, 300);
}  // namespace

RecyclePanel::RecyclePanel(Window* mainWindow, ScreenParts& parts)
    : TilePanel(mainWindow, "TessarixRecyclePanel", "RecyclePanel", kDesign, kBackground, parts,
                TileSpot::Exchange) {}

void RecyclePanel::SetVisible(bool visible) {
    // Kept even when there is no widget yet, since HitTest and the exchange button go by this
    // flag.
    visible_ = visible;
    QWidget* handle = GetHandle();
    if (!handle) return;
    if (visible) {
        // Raising makes the strip cover sibling widgets that overlap it.
        handle->show();
        handle->raise();
    } else {
        handle->hide();
    }
}

void RecyclePanel::ReturnAllToRack() {
    Turn().ReturnExchangeToRack();
    ShowTurnTiles(parts_);
}

void RecyclePanel::ReturnTurnTilesToRack() {
    Turn().ReturnTurnTilesToRack();
    ShowTurnTiles(parts_);
}

std::u16string RecyclePanel::ExchangeList() const {
    return parts_.turn->ExchangeList();
}

void RecyclePanel::Show() {
    QWidget* handle = GetHandle();
    if (!handle) return;
    handle->hide();
    // A disabled widget handles no mouse input of its own; the stylus finds the panel through
    // HitTest.
    handle->setEnabled(false);
}

Window* RecyclePanel::HitTest() {
    return visible_ && StylusOver(GetHandle()) ? this : nullptr;
}

QPointF RecyclePanel::SlotCentre(int slot, const QSize& size) const {
    return QPointF(static_cast<double>(size.width()) / 2,
                   static_cast<double>(size.height()) * (slot + 1) / kSlots);
}

void RecyclePanel::DrawBackground(QPainter& painter) {
    background_.DrawDesign(0, painter, 0, 0);
}

}  // namespace Tessarix
