#pragma once
// The letters and values drawn on tiles, sized from the design canvas so that they scale with
// the window. At the default size (FitScale 1, cells of 28 pixels):
//
//   loose tile (rack, exchange panel, drag window), 32 x 32:  letter bold 19 px, centred in the
//       tile less its bottom-right corner; value bold 9 px in the bottom-right corner; a joker's
//       "*" bold 20 px in the middle of the tile, without a value
//   board square, 28 x 28:  letter bold 17 px, centred
//
// The value of a letter is the game language's (Settings::LetterValue).

#include <QRect>

#include "game/TileToken.h"

class QPainter;

namespace Tessarix {

// A loose tile's letter and value over its face at `tile`; `fit` is FitScale().
void DrawLooseTileText(QPainter& painter, const QRect& tile, const TileToken& token, float fit);
// A board square's letter, centred in `cell`.
void DrawBoardLetter(QPainter& painter, const QRect& cell, char16_t letter);
// The value of a letter tile of the game language; 0 for a joker.
int TileValue(char16_t letter);

}  // namespace Tessarix
