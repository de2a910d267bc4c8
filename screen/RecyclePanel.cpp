#include "screen/RecyclePanel.h"

#include <QWidget>

#include "game/base/Board.h"
#include "game/base/Cp1251.h"
#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"
#include "screen/FieldTable.h"
#include "screen/Selection.h"
#include "screen/WordPanel.h"
#include "settings/Settings.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackground = Pictures::kExchangePanel;
constexpr QRect kDesign(10, 160, 45, 300);
constexpr int kSwapShift = 3 * CellStateStride;  // Swapped is SettledJoker + 3 states
}  // namespace

RecyclePanel::RecyclePanel(Window* mainWindow, ScreenParts& parts)
    : TilePanel(mainWindow, "TessarixRecyclePanel", "RecyclePanel", kDesign, kBackground, parts) {}

void RecyclePanel::SetVisible(bool visible) {
    visible_ = visible;
    QWidget* handle = GetHandle();
    if (!handle) return;
    if (visible) {
        handle->show();
        handle->raise();
    } else {
        handle->hide();
    }
}

void RecyclePanel::ReturnAllToRack() {
    const std::vector<TileToken> tokens = Tiles();
    ClearTiles();
    for (const TileToken& token : tokens)
        parts_.rack->AddTile(token);
    Invalidate();
}

void RecyclePanel::ReturnTurnTilesToRack() {
    Board& board = *parts_.gameBoard;
    const LetterSet& letters = Settings::Instance().Letters();
    const BoardGrid grid = board.Snapshot();
    const auto shown = [&](int value) { return ToWide(letters.ShownLetter(CellLetter(value))); };
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (grid.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare) ||
                value == EmptyCell) {
                continue;
            }
            const CellState state = StateOf(value);
            if (state != CellState::Fresh && state != CellState::FreshJoker) continue;
            parts_.rack->AddTile(shown(value), state == CellState::FreshJoker);
            board.SetCell(row, column, EmptyCell);
        }
    }
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            const int value = grid.Cell(row, column);
            if (grid.Premium(row, column) == static_cast<int>(PremiumKind::NoSquare) ||
                value == EmptyCell || StateOf(value) != CellState::Swapped) {
                continue;
            }
            parts_.rack->ConvertJoker(shown(value));
            board.SetCell(row, column, value - kSwapShift);
        }
    }
    // A tile selected on the board has just gone back to the rack.
    if (parts_.selection->Holder() == parts_.board) parts_.selection->Clear();
    parts_.rack->Invalidate();
    Repaint(parts_.board);
}

std::u16string RecyclePanel::ExchangeList() const {
    std::u16string letters;
    for (const TileToken& token : Tiles())
        letters.push_back(token.IsJoker() ? kJokerLetter : token.letter);
    return letters;
}

void RecyclePanel::Show() {
    QWidget* handle = GetHandle();
    if (!handle) return;
    handle->hide();
    handle->setEnabled(false);
}

Window* RecyclePanel::HitTest() {
    return visible_ && StylusOver(GetHandle()) ? this : nullptr;
}

QRect RecyclePanel::ComputePixelRect() const {
    return CanvasToPixels(DesignRect(), Anchor::Bottom);
}

QPointF RecyclePanel::SlotCentre(int slot, const QSize& size) const {
    return QPointF(static_cast<double>(size.width()) / 2,
                   static_cast<double>(size.height()) * (slot + 1) / kSlots);
}

void RecyclePanel::DrawBackground(QPainter& painter) {
    const QWidget* handle = GetHandle();
    background_.DrawStretched(0, painter, 0, 0, handle->width(), handle->height());
}

void RecyclePanel::TileArrived() {
    ReturnTurnTilesToRack();
}

}  // namespace Tessarix
