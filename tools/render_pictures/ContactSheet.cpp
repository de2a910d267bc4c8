/*
 * Builds grid images for looking the pictures over. ContactSheet fits every numbered picture into
 * an equal box, paints a checkerboard there, then the rendering and a caption beneath. IconSizes
 * sets one picture at four sizes above their enlargements. Both draw renderings from Pictures.h
 * into a sheet whose size is worked out beforehand.
 */
#include "ContactSheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "resources/PictureNumbers.h"

namespace RenderPictures {

namespace {

void Checkerboard(QPainter& painter, const QRect& area, int square) {
    // The clip must not outlive this call, or the caption drawn next, below the box, would be cut
    // away.
    painter.save();
    painter.setClipRect(area);
    for (int y = area.top(); y < area.bottom(); y += square) {
        for (int x = area.left(); x < area.right(); x += square) {
            // Squares are counted from the area's own corner, so each box starts light: square (1,
            // 0) sums to 1 and is dark, (1, 1) sums to 2 and is light.
            const bool dark = ((x - area.left()) / square + (y - area.top()) / square) % 2;
            painter.fillRect(QRect(x, y, square, square),
                             dark ? QColor(0xd0, 0xd0, 0xd0) : QColor(0xf4, 0xf4, 0xf4));
        }
    }
    painter.restore();
}

}  // namespace

QImage ContactSheet(double scale) {
    const QList<int> numbers = PictureNumbers();
    const int columns = 6;
    const QSize box(int(240 * scale), int(270 * scale));  // room for one picture
    const int label = int(36 * scale);
    const int pad = int(12 * scale);
    // Rounds up: 12 pictures give 17 / 6 = 2 rows, 13 give 18 / 6 = 3.
    const int rows = (int(numbers.size()) + columns - 1) / columns;
    QImage sheet(columns * (box.width() + pad) + pad, rows * (box.height() + label + pad) + pad,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x50, 0x58, 0x60));

    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(int(12 * scale));
    painter.setFont(font);
    for (int i = 0; i < numbers.size(); ++i) {
        const int number = numbers[i];
        // At scale 1, i = 7 is column 1 of row 1, at x = 12 + 252 = 264 and y = 12 + 318 = 330.
        const QPoint origin(pad + (i % columns) * (box.width() + pad),
                            pad + (i / columns) * (box.height() + label + pad));
        const QSizeF nominal = NominalSize(number);
        // Small pictures are enlarged (at most 4x), large ones shrunk to fit the box.
        const double fit = std::min({double(box.width()) / nominal.width(),
                                     double(box.height()) / nominal.height(), 4.0 * scale});
        // At scale 1 a 30 x 30 picture could grow 8 times but stops at 4, giving 120 x 120; one of
        // 480 x 540 is halved to 240 x 270.
        const QSize size(int(std::lround(nominal.width() * fit)),
                         int(std::lround(nominal.height() * fit)));
        const QRect target(
            origin + QPoint((box.width() - size.width()) / 2, (box.height() - size.height()) / 2),
            size);
        Checkerboard(painter, QRect(origin, box), int(8 * scale));
        painter.drawImage(target.topLeft(), Render(number, size));
        painter.setPen(Qt::white);
        painter.drawText(QRect(origin.x(), origin.y() + box.height(), box.width(), label),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("%1  %2 (%3 x %4)")
                             .arg(number)
                             .arg(Title(number))
                             .arg(nominal.width())
                             .arg(nominal.height()));
    }
    return sheet;
}

QImage IconSizes() {
    const int sides[] = {16, 32, 48, 256};
    QImage sheet(16 + 4 * 16 + (16 + 32 + 48 + 256) + 4 * 256, 16 + 256 + 16 + 256 + 16,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&sheet);
    int x = 16;
    for (int side : sides) {
        const QImage icon = Render(Tessarix::Pictures::kProgramIcon, QSize(side, side));
        painter.drawImage(QPoint(x, 16), icon);
        painter.drawImage(QPoint(x, 16 + 256 + 16),
                          icon.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        // The enlargement is never narrower than the icon, so columns start at 16, 288, 560 and
        // 832.
        x += std::max(side, 256) + 16;
    }
    return sheet;
}

}  // namespace RenderPictures
