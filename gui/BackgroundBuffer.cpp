#include "gui/BackgroundBuffer.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

#include "gui/Application.h"
#include "gui/ImageStrip.h"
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
    pixmap_ = QPixmap();
    const Application* application = Application::Current();
    const Window* root = application ? application->Root() : nullptr;
    const QWidget* handle = root ? root->GetHandle() : nullptr;
    if (!handle || handle->size().isEmpty()) return;
    const qreal ratio = handle->devicePixelRatioF();
    pixmap_ = QPixmap(static_cast<int>(std::lround(handle->width() * ratio)),
                      static_cast<int>(std::lround(handle->height() * ratio)));
    pixmap_.setDevicePixelRatio(ratio);
    pixmap_.fill(Qt::white);
    if (strip_ && strip_->Count() > 0) {
        QPainter painter(&pixmap_);
        strip_->DrawStretched(0, painter, 0, 0, handle->width(), handle->height());
    }
}

void BackgroundBuffer::CopyTo(QPainter& painter, const QPoint& target, const QRect& source) const {
    if (pixmap_.isNull()) return;
    const qreal ratio = pixmap_.devicePixelRatio();
    const QRect pixels(static_cast<int>(source.x() * ratio), static_cast<int>(source.y() * ratio),
                       static_cast<int>(source.width() * ratio),
                       static_cast<int>(source.height() * ratio));
    painter.drawPixmap(QRect(target, source.size()), pixmap_, pixels);
}

}  // namespace GuiPrimitives
