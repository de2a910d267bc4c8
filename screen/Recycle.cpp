/*
 * Draws the exchange button and flips the exchange panel with it. A left press goes through
 * Toggle, and Paint lays a badge with the panel's tile count over the button picture while the
 * panel is hidden. The count is read from the panel at each paint, so the button keeps no copy of
 * it.
 */
#include "screen/Recycle.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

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
    // Panel flag and button picture are each flipped from their own present state, so changing one
    // of them elsewhere would leave the two opposed.
    panel_.SetVisible(!panel_.IsVisibleFlag());
    SetPressed(!IsPressed());
}

int Recycle::ShownCount() const {
    return panel_.IsVisibleFlag() ? 0 : panel_.Count();
}

void Recycle::Paint(QPainter& painter, const QRect& invalid) {
    PictureButton::Paint(painter, invalid);
    const int count = ShownCount();
    if (count == 0) return;
    // A round badge at the upper right corner of the button.
    const QSize size = GetHandle()->size();
    // On a button of 52 by 65 pixels this gives 52 * 2 / 5 = 20, a pen 1 wide and a font 13 high.
    const int diameter = std::max(12, std::min(size.width(), size.height()) * 2 / 5);
    const QRect badge(size.width() - diameter - 1, 1, diameter, diameter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, std::max(1, diameter / 12)));
    painter.setBrush(QColor(0xc0, 0x20, 0x20));
    painter.drawEllipse(badge);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(7, diameter * 2 / 3));
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, QString::number(count));
}

}  // namespace Tessarix
