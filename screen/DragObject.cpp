/*
 * Moves a small window that shows the tile held by the turn's rules; the tile itself is never
 * stored here. A stylus-down message draws the hand into a pixmap, Paint copies from that pixmap,
 * and CentreOn and MoveTo merely shift the window. A stylus-up during a drag sends a Drop message
 * and leaves it to the receiver to place the tile and hide the window. The hand must be filled
 * before the stylus-down, because the picture is built at that moment.
 */
#include "screen/DragObject.h"

#include <QPainter>
#include <QWidget>

#include "game/TurnEditor.h"
#include "gui/Application.h"
#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"
#include "screen/TileText.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kTileFace = Pictures::kPlainSquare;
constexpr int kDesignPosition = 130;
constexpr int kDesignSize = 32;

// The cast cuts off the fraction: 32 at a scale of 1.3 is 41.6 and becomes 41.
int FitPixels(int design) {
    return static_cast<int>(static_cast<float>(design) * FitScale());
}
}  // namespace

DragObject::DragObject(Window* mainWindow, const TurnEditor& turn)
    : WindowBase(mainWindow, "TessarixDragObject", "DragObject",
                 QRect(kDesignPosition, kDesignPosition, kDesignSize, kDesignSize)),
      face_(kDesignSize, kDesignSize),
      turn_(turn) {}

void DragObject::Create(QWidget* mainHandle) {
    face_.Add(kTileFace);
    WindowBase::Create(mainHandle);
    GetHandle()->hide();
}

QRect DragObject::ComputePixelRect() const {
    return QRect(FitPixels(kDesignPosition), FitPixels(kDesignPosition), FitPixels(kDesignSize),
                 FitPixels(kDesignSize));
}

bool DragObject::IsCarrying() const {
    return turn_.IsCarrying();
}

void DragObject::Hide() {
    dragging_ = false;
    if (GetHandle()) GetHandle()->hide();
}

void DragObject::ShowOnTop() {
    if (!GetHandle()) return;
    GetHandle()->show();
    GetHandle()->raise();
}

void DragObject::CentreOn(const QPoint& global) {
    QWidget* handle = GetHandle();
    if (!handle || !handle->parentWidget()) return;
    const QPoint centre = handle->parentWidget()->mapFromGlobal(global);
    handle->move(centre - QPoint(handle->width() / 2, handle->height() / 2));
}

// Deliberately the reverse of its name: a general call to show this window must not bring up an
// empty tile. ShowOnTop makes it visible when a tile is picked up.
void DragObject::Show() {
    if (GetHandle()) GetHandle()->hide();
}

void DragObject::Paint(QPainter& painter, const QRect& invalid) {
    if (!IsCarrying() || picture_.isNull()) return;
    const qreal ratio = picture_.devicePixelRatio();
    // The source rectangle is in device pixels, the target in logical ones: at a ratio of 2, the
    // area (4, 4, 10, 10) is read from (8, 8, 20, 20).
    painter.drawPixmap(invalid, picture_,
                       QRectF(invalid.x() * ratio, invalid.y() * ratio, invalid.width() * ratio,
                              invalid.height() * ratio));
}

Window* DragObject::FindByHandle(WindowHandle handle) {
    // While hidden, the window cannot be found by its handle.
    return GetHandle() && GetHandle()->isVisible() ? WindowBase::FindByHandle(handle) : nullptr;
}

void DragObject::HandleMessage(int code, WParam, LParam) {
    if (code == Message::LButtonDown) {
        BuildPicture();
        dragging_ = true;
        if (GetHandle()) GetHandle()->update();
    } else if (code == Message::LButtonUp && dragging_) {
        // The flag is cleared before the message goes out, so the drop's receiver sees the drag as
        // ended, and a second stylus-up sends nothing.
        dragging_ = false;
        if (Application* application = Application::Current()) {
            application->Send(GetHandle(), Message::Drop, HandleParam(GetHandle()));
        }
    }
}

void DragObject::Relayout() {
    QWidget* handle = GetHandle();
    if (!handle) return;
    const int size = FitPixels(kDesignSize);
    handle->resize(size, size);
    // The old picture was made for the old size, so a tile in the hand is drawn again.
    if (IsCarrying()) BuildPicture();
}

// The point is global and becomes the window's top left corner; the size passed in is ignored,
// since Relayout sets it.
void DragObject::MoveTo(int x, int y, int, int) {
    QWidget* handle = GetHandle();
    if (!handle || !handle->parentWidget()) return;
    handle->move(handle->parentWidget()->mapFromGlobal(QPoint(x, y)));
}

void DragObject::DisableInput() {
    if (GetHandle()) GetHandle()->setEnabled(false);
}

void DragObject::EnableInput() {
    if (GetHandle()) GetHandle()->setEnabled(true);
}

void DragObject::BuildPicture() {
    QWidget* handle = GetHandle();
    if (!handle) return;
    const QSize size = handle->size();
    const qreal ratio = handle->devicePixelRatioF();
    // The pixmap has as many pixels as the screen will use: a 41 pixel window at a ratio of 1.5
    // gives 62. With the ratio set on it, the drawing below goes on in logical units.
    QPixmap picture(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    face_.DrawStretched(0, painter, 0, 0, size.width(), size.height());
    DrawLooseTileText(painter, QRect(QPoint(0, 0), size), turn_.Hand(), FitScale());
    // Painting has to end before the pixmap is shared with picture_.
    painter.end();
    picture_ = picture;
}

}  // namespace Tessarix
