/*
 * Draws two overlays on a board square: a premium's short label and the last move's frame. Both
 * save the painter and restore it, so the caller's font, pen and brush survive.
 */
#include "screen/BoardMarks.h"

#include <algorithm>

#include "core/Cell.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

int LabelText(int premium) {
    switch (static_cast<PremiumKind>(premium)) {
        case PremiumKind::DoubleLetter:
            return Text::DoubleLetterLabel;
        case PremiumKind::TripleLetter:
            return Text::TripleLetterLabel;
        case PremiumKind::DoubleWord:
            return Text::DoubleWordLabel;
        case PremiumKind::TripleWord:
            return Text::TripleWordLabel;
        default:
            return 0;
    }
}

}  // namespace

void DrawPremiumLabel(QPainter& painter, const QRect& square, int premium) {
    const int text = LabelText(premium);
    // Kinds without a label are skipped, and so are squares under 8 pixels high.
    if (text == 0 || square.height() < 8) return;
    painter.save();
    QFont font = painter.font();
    font.setBold(true);
    // Two fifths of the square's height, at least 6 pixels: 30 gives 12, while 10 would give 4 and
    // gets 6.
    font.setPixelSize(std::max(6, square.height() * 2 / 5));
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The triple squares are the dark ones: light text there, dark text on the light ones,
    // each with a halo of the other.
    const bool dark = premium == static_cast<int>(PremiumKind::TripleLetter) ||
                      premium == static_cast<int>(PremiumKind::TripleWord);
    const QColor ink = dark ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x20, 0x20, 0x20);
    const QColor halo = dark ? QColor(0, 0, 0, 140) : QColor(255, 255, 255, 150);
    const QString label = Wide(TextTable::Instance().GetText(text));
    // The halo goes first, one pixel right and down, so the ink lies over it.
    painter.setPen(halo);
    painter.drawText(square.translated(1, 1), Qt::AlignCenter, label);
    painter.setPen(ink);
    painter.drawText(square, Qt::AlignCenter, label);
    painter.restore();
}

void DrawLastMoveMark(QPainter& painter, const QRect& square) {
    painter.save();
    const int width = std::max(2, square.width() / 10);
    QPen pen(QColor(0xE0, 0x6A, 0x00));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half the pen falls outside the rectangle's line, so the frame moves inward by that and one
    // pixel more. A 30-pixel square has a pen of 3 and an inset of 2, which keeps the stroke
    // inside the square; the further 1 at right and bottom allows for drawRect reaching a pixel
    // past the rectangle's width.
    const int inset = width / 2 + 1;
    painter.drawRect(square.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter.restore();
}

}  // namespace Tessarix
