#pragma once
// The font of the tile values (the small number in a tile's corner on the rack, the exchange
// panel and the dragged tile): the default face, full-screen height x 24 / 540 pixels high from
// the top of its tallest letter to the bottom of its lowest, average character width 8 x
// HorizontalScale(), normal weight. Built from the screen metrics at each call.

#include <QFont>

namespace GuiPrimitives {

QFont ValueFont();

}  // namespace GuiPrimitives
