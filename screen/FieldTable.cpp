#include "screen/FieldTable.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "game/base/Board.h"
#include "game/base/Cp1251.h"
#include "gui/Application.h"
#include "gui/BackgroundBuffer.h"
#include "resources/PictureNumbers.h"
#include "gui/ScreenMetrics.h"
#include "screen/DragObject.h"
#include "dialogs/JokerLetterBox.h"
#include "screen/RecyclePanel.h"
#include "screen/Selection.h"
#include "screen/TileText.h"
#include "screen/WordPanel.h"
#include "settings/Settings.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

constexpr int kDesignCell = 28;
constexpr int kSwapShift = 3 * CellStateStride;  // Swapped is SettledJoker + 3 states

// The pictures in strip order: the six square kinds (Plain .. Start), then the tiles.
constexpr int kPictures[] = {
    Pictures::kPlainSquare, Pictures::kDoubleLetter, Pictures::kTripleLetter,
    Pictures::kDoubleWord,  Pictures::kTripleWord,   Pictures::kStartSquare,
    Pictures::kSettledTile, Pictures::kSettledJoker, Pictures::kSelectedTile,
    Pictures::kFreshTile,   Pictures::kFreshJoker};
constexpr int kSettledTile = 6;
constexpr int kSettledJoker = 7;
constexpr int kSelectedTile = 8;
constexpr int kFreshTile = 9;
constexpr int kFreshJoker = 10;

const LetterSet& Letters() {
    return Settings::Instance().Letters();
}

bool IsSquare(int premium) {
    return premium > static_cast<int>(PremiumKind::NoSquare);
}

}  // namespace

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
    if (rows <= 0 || columns <= 0) return cell;
    // A board larger than the classic 15 x 15 would run under the status bar and the buttons
    // at the designed cell size; it gets the largest cell that fits between them instead.
    const QRect status = statusBar_.PixelRect();
    const int top = status.y() + status.height();
    const int bottom = exchangeButton_.PixelRect().y();
    const int width = DesignCanvas().width();
    if (bottom > top) cell = std::min(cell, (bottom - top) / rows);
    cell = std::min(cell, width / columns);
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
                const bool settled = value != EmptyCell && IsSettledState(StateOf(value));
                if (!settled) {
                    pictures_.DrawStretched(premium - 1, painter, square.x(), square.y(), cell,
                                            cell);
                    continue;
                }
                const bool joker = StateOf(value) == CellState::SettledJoker;
                pictures_.DrawStretched(joker ? kSettledJoker : kSettledTile, painter, square.x(),
                                        square.y(), cell, cell);
                DrawBoardLetter(painter, square, ShownLetter(value));
            }
        }
    }
    handle->update();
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
            const int value = grid.Cell(row, column);
            if (!IsSquare(grid.Premium(row, column)) || value == EmptyCell ||
                !IsFreshState(StateOf(value))) {
                continue;
            }
            const QRect square(static_cast<int>(column) * cell, static_cast<int>(row) * cell, cell,
                               cell);
            if (!square.intersects(invalid)) continue;
            int picture = kFreshTile;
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
}

Window* FieldTable::HitTest() {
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
    Invalidate();
}

bool FieldTable::SquareAt(const QPoint& point, int& row, int& column) const {
    const int cell = CellSize();
    if (cell <= 0 || point.x() < 0 || point.y() < 0) return false;
    row = point.y() / cell;
    column = point.x() / cell;
    // The hit test includes the right and bottom edges, which belong to no square.
    return IsSquare(
        parts_.gameBoard->Premium(static_cast<unsigned>(row), static_cast<unsigned>(column)));
}

void FieldTable::HandleMessage(int code, WParam, LParam) {
    if (code != Message::LButtonDown || !GetHandle()) return;
    int row = 0;
    int column = 0;
    const bool square = SquareAt(StylusPosition(GetHandle()), row, column);
    if (parts_.selection->Exists()) {
        if (!square) return;
        Tap(row, column);
        return;
    }
    if (square) {
        PickUp(row, column);
    } else if (parts_.drag->IsCarrying()) {
        CancelDrag();
    }
}

void FieldTable::Tap(int row, int column) {
    const Board& board = *parts_.gameBoard;
    const TileToken selected = parts_.selection->Token();
    const int value = board.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column));
    if (value == EmptyCell) {
        LaySelected(row, column);
        return;
    }
    switch (StateOf(value)) {
        case CellState::SettledJoker:
            if (!selected.IsJoker() && selected.letter == ShownLetter(value)) {
                parts_.selection->Take();
                TakeBackJoker(row, column, value);
                Invalidate();
                parts_.exchange->ReturnAllToRack();
            }
            return;
        case CellState::Swapped:
            if (selected.IsJoker()) {
                parts_.selection->Take();
                ReturnJoker(row, column, value);
                parts_.exchange->ReturnAllToRack();
                Invalidate();
            }
            return;
        case CellState::Settled:
            return;
        case CellState::Fresh:
        case CellState::FreshJoker:
            PickUp(row, column);
            return;
    }
}

void FieldTable::LaySelected(int row, int column) {
    const TileToken token = parts_.selection->Take();
    if (token.IsJoker()) {
        OpenJokerBox(row, column, token.letter);
    } else {
        parts_.gameBoard->SetLetter(static_cast<unsigned>(row), static_cast<unsigned>(column),
                                    token.letter, false, Letters());
        parts_.selection->Select(token, row, column, this);
    }
    Invalidate();
    parts_.exchange->ReturnAllToRack();
}

void FieldTable::PickUp(int row, int column) {
    DragObject& drag = *parts_.drag;
    if (drag.IsCarrying()) {
        parts_.rack->AddTile(drag.TakeToken());
        drag.Hide();
    }
    Board& board = *parts_.gameBoard;
    const int value = board.Cell(static_cast<unsigned>(row), static_cast<unsigned>(column));
    if (value == EmptyCell) return;
    const CellState state = StateOf(value);
    if (state != CellState::Fresh && state != CellState::FreshJoker) return;
    const TileToken token{ShownLetter(value),
                          static_cast<std::uint8_t>(state == CellState::FreshJoker ? 1 : 0)};
    board.SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column), EmptyCell);
    parts_.selection->Clear();

    drag.StartDrag(token, row, this, column);
    drag.ShowOnTop();
    const int half = CellSize() / 2;
    const QPoint stylus = Application::Current() ? Application::Current()->MessagePos() : QPoint();
    drag.MoveTo(stylus.x() - half, stylus.y() - half, 0, 0);
    // The tap that picked the tile starts the drag.
    drag.HandleMessage(Message::LButtonDown, 1, 0);
    Invalidate();
}

void FieldTable::TakeBackJoker(int row, int column, int value) {
    parts_.gameBoard->SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column),
                              value + kSwapShift);
    const TileToken joker{kJokerLetter, 1};
    parts_.rack->AddTile(joker);
    parts_.selection->Select(joker, parts_.rack->Count() - 1, 0, parts_.rack);
}

void FieldTable::ReturnJoker(int row, int column, int value) {
    const TileToken letter{ShownLetter(value), 0};
    parts_.rack->AddTile(letter);
    parts_.selection->Select(letter, parts_.rack->Count() - 1, 0, parts_.rack);
    parts_.gameBoard->SetCell(static_cast<unsigned>(row), static_cast<unsigned>(column),
                              value - kSwapShift);
}

void FieldTable::OpenJokerBox(int row, int column, char16_t letter) {
    jokerRow_ = row;
    jokerColumn_ = column;
    if (jokerBox_) {
        jokerBox_->KeepClear(TurnArea(row, column));
        jokerBox_->OpenFor(row, column, letter);
    } else {
        JokerCancelled();
    }
}

QRect FieldTable::TurnArea(int row, int column) const {
    const int cell = CellSize();
    QRect area(column * cell, row * cell, cell, cell);
    const BoardGrid grid = parts_.gameBoard->Snapshot();
    for (unsigned r = 0; r < grid.Rows(); ++r) {
        for (unsigned c = 0; c < grid.Columns(); ++c) {
            const int value = grid.Cell(r, c);
            if (value != EmptyCell && IsFreshState(StateOf(value))) {
                area |= QRect(static_cast<int>(c) * cell, static_cast<int>(r) * cell, cell, cell);
            }
        }
    }
    if (!GetHandle()) return QRect();
    return QRect(GetHandle()->mapToGlobal(area.topLeft()), area.size());
}

void FieldTable::JokerChosen(char16_t letter) {
    parts_.gameBoard->SetLetter(static_cast<unsigned>(jokerRow_),
                                static_cast<unsigned>(jokerColumn_), letter, true, Letters());
    parts_.selection->Select(TileToken{letter, 1}, jokerRow_, jokerColumn_, this);
    Invalidate();
}

void FieldTable::JokerCancelled() {
    parts_.gameBoard->SetCell(static_cast<unsigned>(jokerRow_), static_cast<unsigned>(jokerColumn_),
                              EmptyCell);
    const TileToken joker{kJokerLetter, 1};
    parts_.selection->Select(joker, parts_.rack->Count(), 0, parts_.rack);
    parts_.rack->AddTile(joker);
    Invalidate();
}

void FieldTable::CancelDrag() {
    DragObject& drag = *parts_.drag;
    if (!drag.IsCarrying()) return;
    drag.Hide();
    parts_.rack->AddTile(drag.TakeToken());
    parts_.rack->Invalidate();
}

void FieldTable::Relayout() {
    WindowBase::Relayout();
    RebuildBackBuffer();
}

bool FieldTable::Drop(WindowHandle) {
    if (HitTest() != this || !GetHandle()) return false;
    int row = 0;
    int column = 0;
    if (!SquareAt(StylusPosition(GetHandle()), row, column)) return false;
    Board& board = *parts_.gameBoard;
    const auto r = static_cast<unsigned>(row);
    const auto c = static_cast<unsigned>(column);
    const int value = board.Cell(r, c);
    const CellState state = value == EmptyCell ? CellState::Settled : StateOf(value);
    if (value != EmptyCell && state != CellState::SettledJoker && state != CellState::Swapped) {
        return false;
    }

    DragObject& drag = *parts_.drag;
    const TileToken tile = drag.TakeToken();
    bool taken = false;
    if (value == EmptyCell) {
        taken = true;
        parts_.exchange->ReturnAllToRack();
        if (!tile.IsJoker()) {
            board.SetLetter(r, c, tile.letter, false, Letters());
            parts_.selection->Select(tile, row, column, this);
        } else if (drag.Source() == this && drag.SourceA() == row && drag.SourceB() == column) {
            // Laid back where it was picked up: it keeps its letter, no box.
            const TileToken picked = drag.Picked();
            board.SetLetter(r, c, picked.letter, true, Letters());
            parts_.selection->Select(picked, row, column, this);
        } else {
            OpenJokerBox(row, column, tile.letter);
        }
    } else if (state == CellState::SettledJoker) {
        if (!tile.IsJoker() && tile.letter == ShownLetter(value)) {
            taken = true;
            parts_.exchange->ReturnAllToRack();
            TakeBackJoker(row, column, value);
        }
    } else if (tile.IsJoker()) {
        taken = true;
        parts_.exchange->ReturnAllToRack();
        ReturnJoker(row, column, value);
    }

    if (!taken) {
        drag.StartDrag(tile, 0, nullptr, 0);
        return false;
    }
    const int cell = CellSize();
    const QPoint corner = GetHandle()->mapToGlobal(QPoint(column * cell, row * cell));
    drag.MoveTo(corner.x(), corner.y(), 0, 0);
    drag.Hide();
    Invalidate();
    return true;
}

void FieldTable::DisableInput() {
    if (GetHandle()) GetHandle()->setEnabled(false);
}

void FieldTable::EnableInput() {
    if (GetHandle()) GetHandle()->setEnabled(true);
}

}  // namespace Tessarix
