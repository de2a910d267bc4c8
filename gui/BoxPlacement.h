#pragma once
// Where a small box goes so that it leaves an area of the screen clear (the joker letter box and
// the word being laid under it, a message box and the tiles it talks about).

#include <QRect>

namespace GuiPrimitives {

// The box of `size` at `preferred` when that leaves `keepClear` uncovered; otherwise the first
// place that does, trying the other top corner, then below, above, right and left of the area,
// each kept inside `bounds`. When no place leaves the area clear, the one covering least of it.
QRect PlaceClear(const QRect& preferred, const QRect& bounds, const QRect& keepClear);

}  // namespace GuiPrimitives
