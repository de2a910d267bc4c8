/*
 * Draws a button from two pictures and keeps the pressed flag that picks between them. Derived
 * classes set the flag through SetPressed; Release clears it, and both repaint at once.
 */
#include "screen/PictureButton.h"

#include <QPainter>
#include <QWidget>

#include "gui/BackgroundBuffer.h"
#include "gui/ScreenMetrics.h"

namespace Tessarix {

using namespace GuiPrimitives;

PictureButton::PictureButton(Window* mainWindow, QString className, QString windowName,
                             QRect designRect, int releasedPicture, int pressedPicture)
    : WindowBase(mainWindow, std::move(className), std::move(windowName), designRect),
      pictures_(designRect.width(), designRect.height()),
      releasedPicture_(releasedPicture),
      pressedPicture_(pressedPicture) {}

void PictureButton::Create(QWidget* mainHandle) {
    // The order fixes the picture numbers that Paint uses: 0 is released, 1 is pressed.
    pictures_.Add(releasedPicture_);
    pictures_.Add(pressedPicture_);
    WindowBase::Create(mainHandle);
}

void PictureButton::Release() {
    SetPressed(false);
}

void PictureButton::SetPressed(bool pressed) {
    pressed_ = pressed;
    // Before Create there is no window, so only the flag changes.
    if (QWidget* handle = GetHandle()) handle->repaint();
}

void PictureButton::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    // The handle's place in its parent selects the piece of background, which must be laid down
    // first, as the picture leaves parts uncovered.
    BackgroundBuffer::Instance().CopyTo(painter, QPoint(0, 0),
                                        QRect(handle->pos(), handle->size()));
    pictures_.DrawTransparent(pressed_ ? 1 : 0, painter, 0, 0);
}

QRect PictureButton::ComputePixelRect() const {
    return CanvasToPixels(DesignRect(), Anchor::Bottom);
}

void PictureButton::DisableInput() {
    if (GetHandle()) GetHandle()->setEnabled(false);
}

void PictureButton::EnableInput() {
    if (GetHandle()) GetHandle()->setEnabled(true);
}

}  // namespace Tessarix
