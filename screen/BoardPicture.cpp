/*
 * Draws a stored board into a plain Qt widget, with no back buffer and no input. SetBoard keeps
 * the grid, the letter set and the last turn's placements and asks for a repaint; paintEvent then
 * works out sizes, margins and colours afresh from these and the widget's current size, so a
 * resize needs no extra state. Until a grid with rows and columns has been set, painting leaves
 * the widget blank.
 */
#include "screen/BoardPicture.h"

#include <QPainter>

#include <algorithm>

#include "core/Cell.h"
#include "core/LetterSet.h"
#include "gui/WideText.h"

namespace Tessarix {

using GuiPrimitives::Wide;

namespace {

// Start shares its colour with DoubleWord, and the star drawn in paintEvent tells them apart. The
// default serves plain squares; holes do not get this far because paintEvent skips them first.
QColor SquareColour(int premium) {
    switch (static_cast<PremiumKind>(premium)) {
        case PremiumKind::DoubleLetter:
            return {0x9c, 0xd3, 0xf0};
        case PremiumKind::TripleLetter:
            return {0x3d, 0x8e, 0xd6};
        case PremiumKind::DoubleWord:
            return {0xf4, 0xb6, 0xb0};
        case PremiumKind::TripleWord:
            return {0xe0, 0x4a, 0x3c};
        case PremiumKind::Start:
            return {0xf4, 0xb6, 0xb0};
        default:
            return {0xe8, 0xe4, 0xd4};
    }
}

}  // namespace

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(120, 120);
}

// The grid and the placements are taken over by value, but only the address of the letter set is
// kept, so it must live as long as this widget paints with it.
void BoardPicture::SetBoard(BoardGrid board, const LetterSet& letters,
                            std::vector<RecordPlacement> lastMove) {
    board_ = std::move(board);
    letters_ = &letters;
    lastMove_ = std::move(lastMove);
    updateGeometry();  // another board may have another shape
    update();
}

// Multiplying before dividing matters in integers: 300 wide with 15 rows and 17 columns gives 4500
// / 17 = 264, while 15 / 17 first would give 0. A grid without columns answers with a square shape
// and so avoids dividing by zero.
int BoardPicture::heightForWidth(int width) const {
    if (board_.Columns() == 0) return width;
    return width * static_cast<int>(board_.Rows()) / static_cast<int>(board_.Columns());
}

void BoardPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int rows = static_cast<int>(board_.Rows());
    const int columns = static_cast<int>(board_.Columns());
    if (rows == 0 || columns == 0 || letters_ == nullptr) return;
    // The tighter direction decides: 300 x 200 pixels for 15 x 15 squares gives min(20, 13) = 13,
    // a board of 195 pixels with margins of 52 and 2. Below 4 pixels the side stops shrinking, the
    // margins turn negative and the outer squares are cut off.
    const int side = std::max(4, std::min(width() / columns, height() / rows));
    const int left = (width() - side * columns) / 2;
    const int top = (height() - side * rows) / 2;
    QFont font = painter.font();
    font.setPixelSize(std::max(6, side * 3 / 5));
    font.setBold(true);
    painter.setFont(font);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const unsigned row = static_cast<unsigned>(r);
            const unsigned column = static_cast<unsigned>(c);
            const int premium = board_.Premium(row, column);
            if (premium <= static_cast<int>(PremiumKind::NoSquare)) continue;
            const QRect square(left + c * side, top + r * side, side, side);
            const int cell = board_.Cell(row, column);
            if (cell == EmptyCell) {
                // The missing pixel at the right and bottom leaves the thin lines between
                // neighbouring squares.
                painter.fillRect(square.adjusted(0, 0, -1, -1), SquareColour(premium));
                if (static_cast<PremiumKind>(premium) == PremiumKind::Start) {
                    painter.setPen(QColor(0xa0, 0x40, 0x30));
                    painter.drawText(square, Qt::AlignCenter, QStringLiteral("\u2605"));
                }
                continue;
            }
            const bool fresh =
                std::any_of(lastMove_.begin(), lastMove_.end(),
                            [&](const RecordPlacement& p) { return p.row == r && p.column == c; });
            // The tile is drawn smaller than its square so that even the 2 pixel frame of a fresh
            // tile stays inside it.
            const QRect tile = square.adjusted(1, 1, -2, -2);
            painter.setPen(fresh ? QPen(QColor(0xc0, 0x60, 0x00), 2)
                                 : QPen(QColor(0x8a, 0x6d, 0x3b)));
            painter.setBrush(fresh ? QColor(0xff, 0xe6, 0x80) : QColor(0xf6, 0xe7, 0xc1));
            painter.drawRoundedRect(tile, side / 8.0, side / 8.0);
            const bool joker = IsJokerState(StateOf(cell));
            painter.setPen(joker ? QColor(0xc0, 0x20, 0x20) : QColor(0x20, 0x20, 0x20));
            // A cell packs the tile's state and its letter code into one number: StateOf reads the
            // one for the joker test, CellLetter the other for the text.
            const std::string letter(1, letters_->ShownLetter(CellLetter(cell)));
            painter.drawText(tile, Qt::AlignCenter, Wide(letter));
        }
    }
}

}  // namespace Tessarix
