/*
 * Translates stylus positions into slots and gaps and passes them to the turn's rules, which own
 * the tiles; the strip itself remembers only which list it shows. All geometry starts from
 * SlotCentre, supplied by the derived strip, so drawing, tapping and dropping agree on where a
 * slot lies. A press goes through SlotAt to TapList and may start the drag window; a release goes
 * through GapAt to DropOnList. Both end in ShowTurnTiles, because a move can change the other
 * windows too.
 */
#include "screen/TilePanel.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"
#include "screen/DragObject.h"
#include "screen/Selection.h"
#include "screen/TileText.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kTileFace = Pictures::kPlainSquare;
constexpr int kSelectedFace = Pictures::kSelectedTile;
constexpr int kTileSize = 32;
}  // namespace

TilePanel::TilePanel(Window* mainWindow, QString className, QString windowName, QRect designRect,
                     int backgroundPicture, ScreenParts& parts, TileSpot list)
    : WindowBase(mainWindow, std::move(className), std::move(windowName), designRect),
      background_(designRect.width(), designRect.height()),
      parts_(parts),
      list_(list),
      backgroundPicture_(backgroundPicture),
      tiles_(kTileSize, kTileSize) {}

void TilePanel::Create(QWidget* mainHandle) {
    background_.Add(backgroundPicture_);
    // Paint relies on this order: index 0 is the plain face, 1 the selected one.
    tiles_.Add(kTileFace);
    tiles_.Add(kSelectedFace);
    WindowBase::Create(mainHandle);
}

void TilePanel::AddTile(TileToken token) {
    Turn().AddTile(list_, token);
    Invalidate();
}

void TilePanel::AddTile(char16_t letter, bool joker) {
    AddTile(TileToken{letter, static_cast<std::uint8_t>(joker ? 1 : 0)});
}

void TilePanel::InsertTile(TileToken token, int index) {
    Turn().InsertTile(list_, token, index);
    Invalidate();
}

TileToken TilePanel::TakeTileAt(int index) {
    const TileToken taken = Turn().TakeTileAt(list_, index);
    Invalidate();
    return taken;
}

void TilePanel::ClearTiles() {
    Turn().ClearTiles(list_);
    Invalidate();
}

std::vector<TileToken> TilePanel::Tiles() const {
    return parts_.turn->Tiles(list_);
}

int TilePanel::Count() const {
    return parts_.turn->Count(list_);
}

QRect TilePanel::SlotRect(int slot) const {
    // Before the window has a handle, its computed rectangle supplies the size.
    const QSize size = GetHandle() ? GetHandle()->size() : PixelRect().size();
    const int tile = static_cast<int>(static_cast<float>(kTileSize) * FitScale());
    const int half = tile / 2;
    const QPointF centre = SlotCentre(slot, size);
    // QRect includes both corner points, hence the -1. At a scale of 1.5 the tile is 48 and half
    // is 24, so a centre at 100 gives 76 to 123, which is 48 pixels.
    return QRect(
        QPoint(static_cast<int>(centre.x() - half), static_cast<int>(centre.y() - half)),
        QPoint(static_cast<int>(centre.x() + half) - 1, static_cast<int>(centre.y() + half) - 1));
}

int TilePanel::SlotAt(const QPoint& point) const {
    // Empty slots are found as well; whether a tile lies there is for the rules to decide.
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

int TilePanel::GapAt(const QPoint& point) const {
    const QSize size = GetHandle() ? GetHandle()->size() : PixelRect().size();
    const QPointF first = SlotCentre(0, size);
    // The step between the first two centres shows which way the strip runs and how far apart its
    // slots are.
    const QPointF step = SlotCentre(1, size) - first;
    // Along the strip: across for the rack, down for the exchange panel.
    const bool across = std::abs(step.x()) >= std::abs(step.y());
    // The sign makes the measure grow with the slot number even in a strip laid out backwards.
    const double sign = (across ? step.x() : step.y()) < 0 ? -1.0 : 1.0;
    const auto along = [across, sign](const QPointF& p) { return sign * (across ? p.x() : p.y()); };
    // A slot reaches halfway to its neighbours.
    const double half = std::abs(across ? step.x() : step.y()) / 2.0;
    const double at = along(QPointF(point));
    // Tokens beyond the eighth have no slot, so the result is at most 8.
    const int shown = std::min(Count(), kSlots);
    if (shown == 0) return -1;
    // With centres at 20, 60 and 100, half a step is 20: a point at 50 is past 40 but not past 80,
    // giving 1, and a point at 130 is past all three tiles, giving 3.
    for (int i = 0; i < shown; ++i) {
        if (at <= along(SlotCentre(i, size)) + half) return i;
    }
    return shown;
}

void TilePanel::Paint(QPainter& painter, const QRect&) {
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawBackground(painter);
    const float fit = FitScale();
    const int tile = static_cast<int>(static_cast<float>(kTileSize) * fit);
    // One copy of the list serves the whole paint, so the count and the tokens drawn cannot
    // disagree.
    const std::vector<TileToken> tokens = Tiles();
    const int shown = std::min(static_cast<int>(tokens.size()), kSlots);
    for (int i = 0; i < shown; ++i) {
        const QRect slot = SlotRect(i);
        const bool selected = parts_.selection && parts_.selection->IsSelected(this, i, 0);
        // For an odd tile size the slot's rectangle is one pixel smaller than the tile, 34 against
        // 35, so the face takes only its corner from there.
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
    const int slot = SlotAt(StylusPosition(GetHandle()));
    // A tap outside every slot is passed on too, as -1.
    if (Turn().TapList(list_, slot) == TurnEditor::Outcome::PickedUp) {
        // The tap that picked the tile starts the drag.
        DragObject& drag = *parts_.drag;
        // The slot's corner is relative to the strip and is turned into screen coordinates for the
        // drag window.
        const QPoint corner = GetHandle()->mapToGlobal(SlotRect(slot).topLeft());
        drag.MoveTo(corner.x(), corner.y(), 0, 0);
        drag.ShowOnTop();
        // The press reached this strip, so the drag window has to be handed it to begin dragging.
        drag.HandleMessage(Message::LButtonDown, 1, 0);
    }
    ShowTurnTiles(parts_);
}

bool TilePanel::Drop(WindowHandle) {
    if (HitTest() != this) return false;
    // The gap is -1 when the strip shows no tiles.
    Turn().DropOnList(list_, GapAt(StylusPosition(GetHandle())));
    parts_.drag->Hide();
    ShowTurnTiles(parts_);
    return true;
}

void TilePanel::DisableInput() {
    // Qt delivers no mouse or key input to a disabled widget, so no tap reaches the rules.
    if (GetHandle()) GetHandle()->setEnabled(false);
}

void TilePanel::EnableInput() {
    if (GetHandle()) GetHandle()->setEnabled(true);
}

}  // namespace Tessarix
