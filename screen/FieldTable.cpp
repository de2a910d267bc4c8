/*
 * Draws the board in two layers and turns taps and drops into calls on the turn's rules.
 * RebuildBackBuffer puts the background, the squares, the settled tiles and the last-move marks
 * into a pixmap; Paint copies the invalid part of it and adds the fresh tiles and the cursor. A
 * changed fresh tile therefore needs only a repaint, while changed settled tiles, marks or sizes
 * need a rebuild. HandleMessage and Drop find the square under the stylus, ask the rules and act
 * on the outcome, opening the joker box when a letter must be chosen.
 */
#include "screen/FieldTable.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "core/Board.h"
#include "core/Cp1251.h"
#include "dialogs/JokerLetterBox.h"
#include "game/TurnEditor.h"
#include "gui/Application.h"
#include "gui/BackgroundBuffer.h"
#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"
#include "screen/BoardMarks.h"
#include "screen/DragObject.h"
#include "screen/Selection.h"
#include "screen/TileText.h"
#include "settings/Settings.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kDesignCell = 28;

// The pictures in strip order: the six square kinds (Plain .. Start), then the tiles.
constexpr int kPictures[] = {
    Pictures::kPlainSquare, Pictures::kDoubleLetter, Pictures::kTripleLetter,
    Pictures::kDoubleWord,  Pictures::kTripleWord,   Pictures::kStartSquare,
    Pictures::kSettledTile, Pictures::kSettledJoker, Pictures::kSelectedTile,
    Pictures::kFreshTile,   Pictures::kFreshJoker};
// These are positions in kPictures, counted from 0, and must move along if a picture is inserted
// or the order changes.
constexpr int kSettledTile = 6;
constexpr int kSettledJoker = 7;
constexpr int kSelectedTile = 8;
constexpr int kFreshTile = 9;
constexpr int kFreshJoker = 10;

const LetterSet& Letters() {
    return Settings::Instance().Letters();
}

// Holes have a value of NoSquare or below. The test must come before premium - 1 is used as a
// picture position.
bool IsSquare(int premium) {
    return premium > static_cast<int>(PremiumKind::NoSquare);
}

}  // namespace

// The designed rectangle stays empty because ComputePixelRect derives the place from the board and
// the two neighbouring windows. Both are held by reference and must outlive this one.
FieldTable::FieldTable(Window* mainWindow, ScreenParts& parts, const WindowBase& statusBar,
                       const WindowBase& exchangeButton)
    : WindowBase(mainWindow, "TessarixFieldTable", "FieldTable", QRect()),
      parts_(parts),
      statusBar_(statusBar),
      exchangeButton_(exchangeButton),
      pictures_(32, 32) {}

void FieldTable::Create(QWidget* mainHandle) {
    for (const int picture : kPictures)
        pictures_.Add(picture);
    WindowBase::Create(mainHandle);
}

int FieldTable::CellSize() const {
    const Board& board = *parts_.gameBoard;
    const int rows = static_cast<int>(board.Rows());
    const int columns = static_cast<int>(board.Columns());
    int cell = static_cast<int>(static_cast<float>(kDesignCell) * FitScale());
    // A board without squares keeps the designed size, which also avoids dividing by zero below.
    if (rows <= 0 || columns <= 0) return cell;
    // A board larger than the classic 15 x 15 would run under the status bar and the buttons
    // at the designed cell size; it gets the largest cell that fits between them instead.
    const QRect status = statusBar_.PixelRect();
    const int top = status.y() + status.height();
    const int bottom = exchangeButton_.PixelRect().y();
    const int width = DesignCanvas().width();
    // With the status bar ending at 40 and the button starting at 460, 21 rows allow 420 / 21 = 20
    // pixels instead of 28. If the two do not leave a gap, the height sets no limit.
    if (bottom > top) cell = std::min(cell, (bottom - top) / rows);
    cell = std::min(cell, width / columns);
    // At least 1 pixel, so that SquareAt can divide by the result.
    return std::max(cell, 1);
}

QRect FieldTable::BoardRect() const {
    const Board& board = *parts_.gameBoard;
    const int cell = CellSize();
    const int width = cell * static_cast<int>(board.Columns());
    const int height = cell * static_cast<int>(board.Rows());
    const int left = 0;
    const int right = ScaleX(480);
    const QRect status = statusBar_.PixelRect();
    const int top = status.y() + status.height();
    const int bottom = exchangeButton_.PixelRect().y();
    // The board is centred in the strip from 0 to ScaleX(480) and between the status bar and the
    // button. With a strip of 480, 15 columns of 28 are 420 wide and start at 240 - 210 = 30.
    return QRect((right - left) / 2 + left - width / 2, (bottom - top) / 2 - height / 2 + top,
                 width, height);
}

QRect FieldTable::ComputePixelRect() const {
    return BoardRect();
}

char16_t FieldTable::ShownLetter(int value) const {
    return ToWide(Letters().ShownLetter(CellLetter(value)));
}

void FieldTable::RebuildBackBuffer() {
    QWidget* handle = GetHandle();
    // The old picture is dropped first, so that without a window, or with an empty one, Paint
    // finds a null pixmap and draws nothing.
    back_ = QPixmap();
    if (!handle) return;
    const QSize size = handle->size();
    if (!size.isEmpty()) {
        const qreal ratio = handle->devicePixelRatioF();
        back_ = QPixmap(qRound(size.width() * ratio), qRound(size.height() * ratio));
        back_.setDevicePixelRatio(ratio);
        back_.fill(Qt::transparent);
        QPainter painter(&back_);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The piece of background behind this window goes in first; it stays visible through the
        // holes, which the loop skips.
        BackgroundBuffer::Instance().CopyTo(painter, QPoint(0, 0), QRect(handle->pos(), size));
        const BoardGrid grid = parts_.gameBoard->Snapshot();
        const int cell = CellSize();
        for (unsigned row = 0; row < grid.Rows(); ++row) {
            for (unsigned column = 0; column < grid.Columns(); ++column) {
                const int premium = grid.Premium(row, column);
                if (!IsSquare(premium)) continue;
                const QRect square(static_cast<int>(column) * cell, static_cast<int>(row) * cell,
                                   cell, cell);
                const int value = grid.Cell(row, column);
                // The empty test guards StateOf, which is then asked only about cells that hold a
                // tile.
                const bool settled = value != EmptyCell && IsSettledState(StateOf(value));
                if (!settled) {
                    // Premium kinds count from 1 for the plain square, the strip from 0. A square
                    // under a fresh tile is drawn bare, without its label, because Paint lays the
                    // tile over it.
                    pictures_.DrawStretched(premium - 1, painter, square.x(), square.y(), cell,
                                            cell);
                    if (value == EmptyCell) DrawPremiumLabel(painter, square, premium);
                    continue;
                }
                const bool joker = StateOf(value) == CellState::SettledJoker;
                pictures_.DrawStretched(joker ? kSettledJoker : kSettledTile, painter, square.x(),
                                        square.y(), cell, cell);
                DrawBoardLetter(painter, square, ShownLetter(value));
                const std::pair<int, int> at{static_cast<int>(row), static_cast<int>(column)};
                // The mark is reached only for settled tiles; a listed square that is empty or
                // holds a fresh tile gets none.
                if (std::find(lastMove_.begin(), lastMove_.end(), at) != lastMove_.end()) {
                    DrawLastMoveMark(painter, square);
                }
            }
        }
    }
    handle->update();
}

void FieldTable::SetLastMove(std::vector<std::pair<int, int>> squares) {
    // An unchanged list skips the full redraw, so this call cannot be used to force a rebuild.
    if (squares == lastMove_) return;
    lastMove_ = std::move(squares);
    RebuildBackBuffer();
}

void FieldTable::Show() {
    RebuildBackBuffer();
    if (GetHandle()) GetHandle()->show();
}

void FieldTable::Paint(QPainter& painter, const QRect& invalid) {
    if (back_.isNull()) return;
    const qreal ratio = back_.devicePixelRatio();
    painter.drawPixmap(invalid, back_,
                       QRectF(invalid.x() * ratio, invalid.y() * ratio, invalid.width() * ratio,
                              invalid.height() * ratio));
    painter.setRenderHint(QPainter::TextAntialiasing);
    const BoardGrid grid = parts_.gameBoard->Snapshot();
    const int cell = CellSize();
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            // Settled tiles are already in the back buffer, so only the fresh ones are drawn here,
            // read from the board at each paint.
            const int value = grid.Cell(row, column);
            if (!IsSquare(grid.Premium(row, column)) || value == EmptyCell ||
                !IsFreshState(StateOf(value))) {
                continue;
            }
            const QRect square(static_cast<int>(column) * cell, static_cast<int>(row) * cell, cell,
                               cell);
            // Tiles wholly outside the area to repaint are skipped.
            if (!square.intersects(invalid)) continue;
            int picture = kFreshTile;
            // Selection is tested before the joker, so a selected fresh joker shows the selected
            // picture and not the joker's.
            if (parts_.selection->IsSelected(this, static_cast<int>(row),
                                             static_cast<int>(column))) {
                picture = kSelectedTile;
            } else if (StateOf(value) == CellState::FreshJoker) {
                picture = kFreshJoker;
            }
            pictures_.DrawStretched(picture, painter, square.x(), square.y(), cell, cell);
            DrawBoardLetter(painter, square, ShownLetter(value));
        }
    }
    // The cursor comes last to lie over the tiles, and a disabled window shows none.
    if (cursorShown_ && GetHandle() && GetHandle()->isEnabled()) DrawCursor(painter);
}

void FieldTable::ShowCursor() {
    if (cursorShown_) return;
    cursorShown_ = true;
    Invalidate();
}

void FieldTable::DrawCursor(QPainter& painter) const {
    // A frame round the square and a wedge on the side typing goes to.
    const TurnEditor::Cursor cursor = parts_.turn->KeyCursor();
    const int cell = CellSize();
    const QRectF square(cursor.column * cell, cursor.row * cell, cell, cell);
    const qreal width = std::max(2.0, cell / 10.0);
    const QColor colour(200, 30, 30);
    // The caller's painter gets its pen, brush and hints back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line, so the frame moves inwards by half its width: a cell of 28 has
    // a 2.8 pixel pen and an inset of 1.4, and nothing spills onto the neighbouring squares.
    painter.drawRect(square.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    // For a cell of 28 the wedge is 7 pixels across and 3.5 deep, with its tip one frame width
    // inside the edge.
    const qreal wedge = cell / 4.0;
    QPolygonF arrow;
    if (cursor.down) {
        const qreal x = square.center().x();
        const qreal y = square.bottom() - width;
        arrow << QPointF(x - wedge / 2, y - wedge / 2) << QPointF(x + wedge / 2, y - wedge / 2)
              << QPointF(x, y);
    } else {
        const qreal x = square.right() - width;
        const qreal y = square.center().y();
        arrow << QPointF(x - wedge / 2, y - wedge / 2) << QPointF(x - wedge / 2, y + wedge / 2)
              << QPointF(x, y);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
    painter.restore();
}

Window* FieldTable::HitTest() {
    // An existing joker box is asked first, so where it is hit the board below does not get the
    // stylus. FindByHandle uses the same order.
    if (jokerBox_) {
        if (Window* hit = jokerBox_->HitTest()) return hit;
    }
    return WindowBase::HitTest();
}

Window* FieldTable::FindByHandle(WindowHandle handle) {
    if (jokerBox_) {
        if (Window* found = jokerBox_->FindByHandle(handle)) return found;
    }
    return WindowBase::FindByHandle(handle);
}

void FieldTable::RemoveTile(int row, int column) {
    parts_.gameBoard->SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column), EmptyCell);
    // A repaint is enough for a fresh tile. A settled one would still show from the back buffer
    // until the next rebuild.
    Invalidate();
}

bool FieldTable::SquareAt(const QPoint& point, int& row, int& column) const {
    const int cell = CellSize();
    // Negative points must be refused before the division, which rounds towards zero: -5 / 28 is 0
    // and would pass for the first row or column. In this case row and column stay as the caller
    // set them; in a hole they are filled in although the result is false.
    if (cell <= 0 || point.x() < 0 || point.y() < 0) return false;
    row = point.y() / cell;
    column = point.x() / cell;
    // The hit test includes the right and bottom edges, which belong to no square.
    return IsSquare(
        parts_.gameBoard->Premium(static_cast<unsigned>(row), static_cast<unsigned>(column)));
}

void FieldTable::HandleMessage(int code, WParam, LParam) {
    if (code != Message::LButtonDown || !GetHandle()) return;
    // Beside the squares (a hole, the edges) the rules get a square that is none.
    int row = -1;
    int column = -1;
    // The result is not needed here: the rules judge the numbers themselves, and the -1 values
    // remain if the point is negative.
    SquareAt(StylusPosition(GetHandle()), row, column);
    const TurnEditor::Outcome outcome = parts_.turn->TapSquare(row, column);
    if (outcome == TurnEditor::Outcome::PickedUp) {
        // The tap that picked the tile starts the drag.
        DragObject& drag = *parts_.drag;
        drag.ShowOnTop();
        // The drag window's corner goes half a cell up and left of the stylus, which puts the
        // stylus near the middle of the tile.
        const int half = CellSize() / 2;
        const QPoint stylus =
            Application::Current() ? Application::Current()->MessagePos() : QPoint();
        drag.MoveTo(stylus.x() - half, stylus.y() - half, 0, 0);
        // The stylus-down went to the board, so it is passed on by hand. It makes the drag window
        // build its picture from the tile that TapSquare has just put into the hand.
        drag.HandleMessage(Message::LButtonDown, 1, 0);
    } else if (outcome == TurnEditor::Outcome::AskJoker) {
        OpenJokerBox();
    }
    ShowTurnTiles(parts_);
}

void FieldTable::OpenJokerBox() {
    const TilePlace square = parts_.turn->JokerSquare();
    if (jokerBox_) {
        // The area is handed over before OpenFor, so the box knows it when it opens.
        jokerBox_->KeepClear(TurnArea(square.a, square.b));
        jokerBox_->OpenFor(square.a, square.b, parts_.turn->JokerOffer());
    } else {
        // With no box to ask, the joker is cancelled at once, so the rules are not left waiting
        // for a letter.
        JokerCancelled();
    }
}

QRect FieldTable::TurnArea(int row, int column) const {
    const int cell = CellSize();
    const QRect square(column * cell, row * cell, cell, cell);
    if (!GetHandle()) return QRect();
    // The asked square is joined in separately, so it counts even when no fresh tile lies on it.
    // An empty rectangle adds nothing to the union.
    return TurnTilesArea() | QRect(GetHandle()->mapToGlobal(square.topLeft()), square.size());
}

// One rectangle round all fresh tiles, gaps included: tiles in columns 7 and 9 of one row, with
// cells of 28, give a width of 84. The result is in global coordinates, or empty if there are no
// such tiles.
QRect FieldTable::TurnTilesArea() const {
    const int cell = CellSize();
    QRect area;
    const BoardGrid grid = parts_.gameBoard->Snapshot();
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            const int value = grid.Cell(r, c);
            if (value != EmptyCell && IsFreshState(StateOf(value))) {
                area |= QRect(static_cast<int>(c) * cell, static_cast<int>(r) * cell, cell, cell);
            }
        }
    }
    if (!GetHandle() || area.isEmpty()) return QRect();
    return QRect(GetHandle()->mapToGlobal(area.topLeft()), area.size());
}

void FieldTable::JokerChosen(char16_t letter) {
    parts_.turn->ChooseJokerLetter(letter);
    ShowTurnTiles(parts_);
}

void FieldTable::JokerCancelled() {
    parts_.turn->CancelJoker();
    ShowTurnTiles(parts_);
}

void FieldTable::CancelDrag() {
    // Without a tile in the hand there is nothing to undo, so a stray call changes nothing.
    if (!parts_.turn->IsCarrying()) return;
    parts_.turn->ReturnHandToRack();
    ShowTurnTiles(parts_);
}

void FieldTable::Relayout() {
    // The rebuild takes its size from the window, so the base class has to lay it out first.
    WindowBase::Relayout();
    RebuildBackBuffer();
}

bool FieldTable::Drop(WindowHandle) {
    // Each early false leaves the drag window untouched, so that the caller can still offer the
    // tile elsewhere.
    if (HitTest() != this || !GetHandle()) return false;
    int row = 0;
    int column = 0;
    if (!SquareAt(StylusPosition(GetHandle()), row, column)) return false;
    const TurnEditor::Outcome outcome = parts_.turn->DropOnSquare(row, column);
    // The rules decide before anything moves on the screen; past this line the square has taken
    // the tile.
    if (outcome == TurnEditor::Outcome::Refused) return false;
    if (outcome == TurnEditor::Outcome::AskJoker) OpenJokerBox();
    DragObject& drag = *parts_.drag;
    const int cell = CellSize();
    // The corner of the square in global coordinates, as MoveTo expects: row 2, column 3 with
    // cells of 28 is (84, 56) from the board's corner.
    const QPoint corner = GetHandle()->mapToGlobal(QPoint(column * cell, row * cell));
    drag.MoveTo(corner.x(), corner.y(), 0, 0);
    drag.Hide();
    ShowTurnTiles(parts_);
    return true;
}

void FieldTable::DisableInput() {
    if (GetHandle()) GetHandle()->setEnabled(false);
    // The cursor shows only while keys are taken.
    if (cursorShown_) Invalidate();
}

void FieldTable::EnableInput() {
    // The state changes before the repaint is requested, because Paint draws the cursor only on an
    // enabled window.
    if (GetHandle()) GetHandle()->setEnabled(true);
    if (cursorShown_) Invalidate();
}

}  // namespace Tessarix
