#pragma once
// What the board view draws over its pictures to help a reader: the short label of a premium
// square still empty (2L, 3L, 2W, 3W in the interface language; the star is its own picture),
// and the frame around each tile of the last move, of either seat.

#include <QPainter>
#include <QRect>

namespace Tessarix {

void DrawPremiumLabel(QPainter& painter, const QRect& square, int premium);
void DrawLastMoveMark(QPainter& painter, const QRect& square);

}  // namespace Tessarix
