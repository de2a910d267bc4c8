/*
 * Draws the background once into a pixmap as large as the root window's widget, then serves
 * rectangles of it to the windows painted over it. SetStrip() with a strip only stores the
 * pointer: the old picture stays until Rebuild() runs, which needs a current Application whose
 * root already has a widget of nonzero size. CopyTo() paints nothing while no picture has been
 * built.
 */
#include "gui/BackgroundBuffer.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "gui/Application.h"
#include "gui/ImageStrip.h"
#include "gui/ScreenMetrics.h"
#include "gui/Window.h"

namespace GuiPrimitives {

BackgroundBuffer& BackgroundBuffer::Instance() {
    static BackgroundBuffer buffer;
    return buffer;
}

void BackgroundBuffer::SetStrip(ImageStrip* strip) {
    strip_ = strip;
    if (!strip_) pixmap_ = QPixmap();
}

void BackgroundBuffer::Rebuild() {
    // Dropped before the checks below, so that a missing root or an empty widget leaves no picture
    // of an older size for CopyTo().
    pixmap_ = QPixmap();
    const Application* application = Application::Current();
    const Window* root = application ? application->Root() : nullptr;
    const QWidget* handle = root ? root->GetHandle() : nullptr;
    if (!handle || handle->size().isEmpty()) return;
    const qreal ratio = handle->devicePixelRatioF();
    // Allocated in device pixels while the drawing below stays in logical units: 480 wide at ratio
    // 1.5 makes 720 pixels.
    pixmap_ = QPixmap(static_cast<int>(std::lround(handle->width() * ratio)),
                      static_cast<int>(std::lround(handle->height() * ratio)));
    pixmap_.setDevicePixelRatio(ratio);
    pixmap_.fill(Qt::white);
    if (!strip_ || strip_->Count() == 0) return;
    const QSize size = handle->size();
    // The canvas of the root's own size (the work area), whatever the frame around it.
    ScreenMetrics metrics;
    metrics.screenWidth = size.width();
    metrics.fullScreenHeight = size.height();
    const QRect canvas = DesignCanvas(metrics);
    const int width = std::max(1, canvas.width());
    const int height = std::max(1, canvas.height());
    const int left = canvas.x();
    const int top = size.height() - height;

    // One copy rendered, the others drawn from it, plain and mirrored in turn.
    QPixmap copy(static_cast<int>(std::lround(width * ratio)),
                 static_cast<int>(std::lround(height * ratio)));
    copy.setDevicePixelRatio(ratio);
    copy.fill(Qt::white);
    {
        QPainter painter(&copy);
        strip_->DrawStretched(0, painter, 0, 0, width, height);
    }
    const QPixmap mirrored = QPixmap::fromImage(copy.toImage().mirrored(true, false));
    QPainter painter(&pixmap_);
    // Copies needed left of the canvas, rounded up: left 300 and width 480 give 1, starting at
    // -180; left 0 gives none. An odd i, negative too, leaves a nonzero remainder and takes the
    // mirrored copy.
    const int before = (left + width - 1) / width;
    for (int i = -before; left + i * width < size.width(); ++i) {
        painter.drawPixmap(left + i * width, top, i % 2 == 0 ? copy : mirrored);
    }
    if (top > 0) {
        // The sky's top row, carried up: a colour, not a stretched picture.
        const QImage row = pixmap_.toImage().copy(0, static_cast<int>(std::lround(top * ratio)),
                                                  pixmap_.width(), 1);
        painter.drawImage(QRect(0, 0, size.width(), top), row);
    }
    if (strip_->Count() > 1) {
        strip_->DrawStretched(1, painter, canvas.x(), canvas.y(), canvas.width(), canvas.height());
    }
}

void BackgroundBuffer::CopyTo(QPainter& painter, const QPoint& target, const QRect& source) const {
    if (pixmap_.isNull()) return;
    // The source rectangle is in the pixmap's device pixels, the target in logical units: at ratio
    // 2, 100 x 50 reads 200 x 100.
    const qreal ratio = pixmap_.devicePixelRatio();
    const QRect pixels(static_cast<int>(source.x() * ratio), static_cast<int>(source.y() * ratio),
                       static_cast<int>(source.width() * ratio),
                       static_cast<int>(source.height() * ratio));
    painter.drawPixmap(QRect(target, source.size()), pixmap_, pixels);
}

}  // namespace GuiPrimitives
