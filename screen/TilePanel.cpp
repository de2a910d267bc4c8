#include "screen/TilePanel.h"

#include <QPainter>
#include <QWidget>

#include "resources/PictureNumbers.h"
#include "gui/ScreenMetrics.h"
#include "screen/DragObject.h"
#include "screen/Selection.h"
#include "screen/TileText.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kTileFace = Pictures::kPlainSquare;
constexpr int kSelectedFace = Pictures::kSelectedTile;
constexpr int kTileSize = 32;

TileToken Stored(TileToken token) {
    if (token.IsJoker()) token.letter = kJokerLetter;
    return token;
}
}  // namespace

TilePanel::TilePanel(Window* mainWindow, QString className, QString windowName, QRect designRect,
                     int backgroundPicture, ScreenParts& parts)
    : WindowBase(mainWindow, std::move(className), std::move(windowName), designRect),
      background_(designRect.width(), designRect.height()),
      parts_(parts),
      backgroundPicture_(backgroundPicture),
      tiles_(kTileSize, kTileSize) {}

void TilePanel::Create(QWidget* mainHandle) {
    background_.Add(backgroundPicture_);
    tiles_.Add(kTileFace);
    tiles_.Add(kSelectedFace);
    WindowBase::Create(mainHandle);
}

void TilePanel::AddTile(TileToken token) {
    if (!token.IsTile()) return;
    {
        std::lock_guard lock(mutex_);
        tokens_.push_back(Stored(token));
    }
    Invalidate();
}

void TilePanel::AddTile(char16_t letter, bool joker) {
    AddTile(TileToken{letter, static_cast<std::uint8_t>(joker ? 1 : 0)});
}

void TilePanel::InsertTile(TileToken token, int index) {
    if (!token.IsTile()) return;
    {
        std::lock_guard lock(mutex_);
        if (index < 0 || index > static_cast<int>(tokens_.size())) {
            tokens_.push_back(Stored(token));
        } else {
            tokens_.insert(tokens_.begin() + index, Stored(token));
        }
    }
    Invalidate();
}

TileToken TilePanel::TakeTileAt(int index) {
    TileToken taken;
    {
        std::lock_guard lock(mutex_);
        if (index < 0 || index >= static_cast<int>(tokens_.size())) return taken;
        taken = tokens_[static_cast<std::size_t>(index)];
        tokens_.erase(tokens_.begin() + index);
    }
    Invalidate();
    return taken;
}

void TilePanel::ClearTiles() {
    {
        std::lock_guard lock(mutex_);
        tokens_.clear();
    }
    Invalidate();
}

bool TilePanel::ReplaceFirstJoker(TileToken replacement) {
    std::lock_guard lock(mutex_);
    for (TileToken& token : tokens_) {
        if (!token.IsJoker()) continue;
        token = Stored(replacement);
        return true;
    }
    return false;
}

std::vector<TileToken> TilePanel::Tiles() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}

int TilePanel::Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(tokens_.size());
}

QRect TilePanel::SlotRect(int slot) const {
    const QSize size = GetHandle() ? GetHandle()->size() : PixelRect().size();
    const int tile = static_cast<int>(static_cast<float>(kTileSize) * FitScale());
    const int half = tile / 2;
    const QPointF centre = SlotCentre(slot, size);
    return QRect(
        QPoint(static_cast<int>(centre.x() - half), static_cast<int>(centre.y() - half)),
        QPoint(static_cast<int>(centre.x() + half) - 1, static_cast<int>(centre.y() + half) - 1));
}

int TilePanel::SlotAt(const QPoint& point) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const QRect r = SlotRect(slot);
        // Strictly inside: a tap on the border between two slots picks nothing.
        if (point.x() > r.left() && point.x() < r.left() + r.width() && point.y() > r.top() &&
            point.y() < r.top() + r.height()) {
            return slot;
        }
    }
    return -1;
}

void TilePanel::Paint(QPainter& painter, const QRect&) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawBackground(painter);
    const float fit = FitScale();
    const int tile = static_cast<int>(static_cast<float>(kTileSize) * fit);
    const std::vector<TileToken> tokens = Tiles();
    const int shown = std::min(static_cast<int>(tokens.size()), kSlots);
    for (int i = 0; i < shown; ++i) {
        const QRect slot = SlotRect(i);
        const bool selected = parts_.selection && parts_.selection->IsSelected(this, i, 0);
        const QRect face(slot.topLeft(), QSize(tile, tile));
        tiles_.DrawStretched(selected ? 1 : 0, painter, face.x(), face.y(), face.width(),
                             face.height());
        DrawLooseTileText(painter, face, tokens[static_cast<std::size_t>(i)], fit);
    }
}

void TilePanel::RemoveTile(int a, int) {
    TakeTileAt(a);
}

void TilePanel::HandleMessage(int code, WParam, LParam) {
    if (code != Message::LButtonDown || !GetHandle()) return;
    Selection& selection = *parts_.selection;
    DragObject& drag = *parts_.drag;
    const int slot = SlotAt(StylusPosition(GetHandle()));
    const bool tileAtSlot = slot >= 0 && slot < Count();

    if (selection.Exists()) {
        if (!tileAtSlot) {
            // The selected tile comes to the end of this strip and stays selected.
            const TileToken token = Stored(selection.Take());
            AddTile(token);
            selection.Select(token, Count() - 1, 0, this);
            TileArrived();
            return;
        }
        selection.Clear();
    }
    if (drag.IsCarrying()) {
        AddTile(drag.TakeToken());
        drag.Hide();
    }
    if (tileAtSlot) PickUp(slot);
}

void TilePanel::PickUp(int slot) {
    DragObject& drag = *parts_.drag;
    const QPoint corner = GetHandle()->mapToGlobal(SlotRect(slot).topLeft());
    drag.MoveTo(corner.x(), corner.y(), 0, 0);
    drag.ShowOnTop();
    const TileToken token = TakeTileAt(slot);
    drag.StartDrag(token, slot, this, 0);
    // The tap that picked the tile starts the drag.
    drag.HandleMessage(Message::LButtonDown, 1, 0);
    Invalidate();
}

bool TilePanel::Drop(WindowHandle) {
    if (HitTest() != this) return false;
    DragObject& drag = *parts_.drag;
    const TileToken token = drag.TakeToken();
    drag.Hide();
    if (!token.IsTile()) return true;
    if (drag.Source() == this) {
        // Back to the slot it came from, not to the end.
        parts_.selection->Select(token, drag.SourceA(), 0, this);
        InsertTile(token, drag.SourceA());
    } else {
        parts_.selection->Select(token, Count(), 0, this);
        AddTile(token);
    }
    Invalidate();
    TileArrived();
    return true;
}

void TilePanel::DisableInput() {
    if (GetHandle()) GetHandle()->setEnabled(false);
}

void TilePanel::EnableInput() {
    if (GetHandle()) GetHandle()->setEnabled(true);
}

}  // namespace Tessarix
