/*
 * Draws the letters and point values of tiles in bold ink. Both drawing functions return at once
 * when there is nothing to show, and otherwise work between save and restore, so that the caller's
 * pen and font come back unchanged. Loose tiles scale by a fit factor, board letters by the height
 * of their cell.
 */
#include "screen/TileText.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

#include "core/Cp1251.h"
#include "settings/Settings.h"

namespace Tessarix {
namespace {

const QColor kInk(0x14, 0x1c, 0x24);

// Sizes are whole pixels and at least 6, since Qt refuses a pixel size of zero or less: 9.0 at a
// fit of 0.5 gives 4.5, rounded to 5 and raised to 6.
QFont BoldFont(double pixels) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(std::lround(pixels))));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Insets are in design pixels. The far edges use left plus width because QRect::right() is one
// pixel short of it.
QRectF Scaled(const QRect& tile, double left, double top, double right, double bottom, float fit) {
    return QRectF(QPointF(tile.left() + left * fit, tile.top() + top * fit),
                  QPointF(tile.left() + tile.width() - right * fit,
                          tile.top() + tile.height() - bottom * fit));
}

}  // namespace

void DrawLooseTileText(QPainter& painter, const QRect& tile, const TileToken& token, float fit) {
    if (!token.IsTile()) return;
    painter.save();
    painter.setPen(kInk);
    const QString letter(QChar(token.letter));
    // This branch returns early, so it needs its own restore to balance the save.
    if (token.letter == kJokerLetter) {
        painter.setFont(BoldFont(20.0 * fit));
        painter.drawText(QRectF(tile), Qt::AlignCenter, letter);
        painter.restore();
        return;
    }
    // The letter sits a little up and to the left, leaving the corner to the value.
    painter.setFont(BoldFont(19.0 * fit));
    painter.drawText(Scaled(tile, 0, 2, 6, 6, fit), Qt::AlignCenter, letter);
    painter.setFont(BoldFont(9.0 * fit));
    const QRectF corner(
        QPointF(tile.left() + tile.width() - 22.0 * fit, tile.top() + tile.height() - 18.0 * fit),
        QPointF(tile.left() + tile.width() - 2.5 * fit, tile.top() + tile.height() - 2.0 * fit));
    painter.drawText(corner, Qt::AlignRight | Qt::AlignBottom,
                     QString::number(TileValue(token.letter)));
    painter.restore();
}

void DrawBoardLetter(QPainter& painter, const QRect& cell, char16_t letter) {
    if (letter == 0) return;
    painter.save();
    painter.setPen(kInk);
    painter.setFont(BoldFont(cell.height() * 17.0 / 28.0));
    // One pixel in 28 lower: the tiles' bevel is thicker at the bottom.
    const double drop = cell.height() / 28.0;
    painter.drawText(QRectF(cell).translated(0, drop), Qt::AlignCenter, QString(QChar(letter)));
    painter.restore();
}

int TileValue(char16_t letter) {
    if (letter == 0 || letter == kJokerLetter) return 0;
    return Settings::Instance().LetterValue(ToNarrow(letter));
}

}  // namespace Tessarix
