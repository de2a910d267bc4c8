/*
 * The public drawing calls differ only in the target rectangle they work out and in whether the
 * key colour is left out; Draw then has the picture rendered for that target and paints it.
 * Targets are in the painter's coordinates, while the strip's own size stays in design pixels.
 */
#include "gui/ImageStrip.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {

ImageStrip::ImageStrip(int width, int height) : width_(width), height_(height) {}

ImageStrip::~ImageStrip() = default;

void ImageStrip::Add(int resourceNumber) {
    bitmaps_.push_back(std::make_unique<ResourceBitmap>(resourceNumber));
}

void ImageStrip::DrawStretched(int index, QPainter& painter, int x, int y, int width, int height) {
    Draw(index, painter, QRect(x, y, width, height), false);
}

void ImageStrip::DrawDesign(int index, QPainter& painter, int x, int y) {
    Draw(index, painter, QRect(x, y, ScaleX(width_), ScaleY(height_)), false);
}

void ImageStrip::DrawTransparent(int index, QPainter& painter, int x, int y) {
    // One factor for both sides keeps the picture's proportions. Fractions are cut off: 25 design
    // pixels at 1.5 give 37.
    const float fit = FitScale();
    const int width = static_cast<int>(static_cast<float>(width_) * fit);
    const int height = static_cast<int>(static_cast<float>(height_) * fit);
    Draw(index, painter, QRect(x, y, width, height), true);
}

void ImageStrip::Draw(int index, QPainter& painter, const QRect& target, bool keyed) {
    // Looked up before the empty check, so a wrong index throws even when nothing would be drawn.
    ResourceBitmap& bitmap = *bitmaps_.at(static_cast<std::size_t>(index));
    if (target.isEmpty()) return;
    // Render at the device's own pixel density so that a scaled screen stays sharp.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A target 30 wide at a ratio of 1.5 asks for 45 device pixels.
    const QSize pixels(static_cast<int>(std::lround(target.width() * ratio)),
                       static_cast<int>(std::lround(target.height() * ratio)));
    painter.drawPixmap(target.topLeft(),
                       bitmap.Rendered(QSizeF(width_, height_), pixels, keyed, ratio));
}

}  // namespace GuiPrimitives
