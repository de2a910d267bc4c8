#include "screen/BoardPicture.h"

#include <QPainter>

#include <algorithm>

#include "gui/WideText.h"

namespace Tessarix {
namespace {

QColor PremiumColour(int premium) {
    switch (static_cast<PremiumKind>(premium)) {
        case PremiumKind::DoubleLetter:
            return {0xb8, 0xd8, 0xf0};
        case PremiumKind::TripleLetter:
            return {0x58, 0x98, 0xd0};
        case PremiumKind::DoubleWord:
            return {0xf4, 0xc0, 0xc0};
        case PremiumKind::TripleWord:
            return {0xe0, 0x60, 0x50};
        case PremiumKind::Start:
            return {0xf0, 0xc0, 0x60};
        default:
            return {0xe8, 0xe4, 0xd4};
    }
}

}  // namespace

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void BoardPicture::SetBoard(const BoardGrid& board, const LetterSet& letters) {
    board_ = board;
    letters_ = &letters;
    updateGeometry();
    update();
}

int BoardPicture::heightForWidth(int width) const {
    if (board_.Columns() == 0) return width;
    return width * static_cast<int>(board_.Rows()) / static_cast<int>(board_.Columns());
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int rows = static_cast<int>(board_.Rows());
    const int columns = static_cast<int>(board_.Columns());
    if (rows == 0 || columns == 0) return;
    const int side = std::max(4, std::min(width() / columns, height() / rows));
    const int left = (width() - side * columns) / 2;
    const int top = (height() - side * rows) / 2;
    QFont font = painter.font();
    font.setPixelSize(std::max(6, side * 6 / 10));
    font.setBold(true);
    painter.setFont(font);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto r = static_cast<unsigned>(row);
            const auto c = static_cast<unsigned>(column);
            const int premium = board_.Premium(r, c);
            if (premium <= static_cast<int>(PremiumKind::NoSquare)) continue;
            const QRect square(left + column * side, top + row * side, side, side);
            const int cell = board_.Cell(r, c);
            if (cell == EmptyCell) {
                painter.fillRect(square.adjusted(0, 0, -1, -1), PremiumColour(premium));
                continue;
            }
            painter.setPen(QColor(0x8a, 0x6a, 0x3a));
            painter.setBrush(QColor(0xf6, 0xe2, 0xb0));
            painter.drawRoundedRect(QRectF(square).adjusted(0.5, 0.5, -1.5, -1.5), 2, 2);
            painter.setPen(IsJokerState(StateOf(cell)) ? QColor(0xc0, 0x20, 0x20)
                                                       : QColor(0x20, 0x20, 0x20));
            const std::string letter(1, letters_->ShownLetter(CellLetter(cell)));
            painter.drawText(square, Qt::AlignCenter, GuiPrimitives::Wide(letter));
        }
    }
}

}  // namespace Tessarix
