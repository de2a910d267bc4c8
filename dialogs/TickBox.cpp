/*
 * Paints a square box at the left edge of the widget, centred vertically, and adds the tick only
 * when checked. The whole widget area takes clicks, not just the square.
 */
#include "dialogs/TickBox.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Tessarix {

void TickBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter dimension sets the size, less a margin for the outline: a 40 by 24 widget gives
    // side 22 and a 21-pixel box at (1.5, 1.5).
    const int side = std::min(width(), height()) - 2;
    const QRectF box(1.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
    const bool down = isDown();
    painter.setPen(QPen(QColor(isEnabled() ? 0x4a6c9e : 0xa7b3c6), std::max(1.5, side / 14.0)));
    painter.setBrush(down ? QColor(0xd7e3f5) : QColor(Qt::white));
    painter.drawRoundedRect(box, side / 7.0, side / 7.0);
    if (!isChecked()) return;
    QPainterPath tick;
    // Points are fractions of the box, so the tick scales with it.
    tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.28);
    painter.setPen(QPen(QColor(0x2f6dc4), std::max(2.0, side / 7.0), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

bool TickBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

}  // namespace Tessarix
