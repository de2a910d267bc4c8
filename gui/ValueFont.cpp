#include "gui/ValueFont.h"

#include <QFontMetrics>

#include <algorithm>

#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {

QFont ValueFont() {
    const int height = std::max(1, ScaleY(24));
    const int width = std::max(1, static_cast<int>(8.0f * HorizontalScale()));
    QFont font;
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    // A character cell of the given height: the largest pixel size whose line fits.
    int pixelSize = height;
    font.setPixelSize(pixelSize);
    while (pixelSize > 1 && QFontMetrics(font).height() > height) {
        font.setPixelSize(--pixelSize);
    }
    const int average = QFontMetrics(font).averageCharWidth();
    if (average > 0) font.setStretch(std::clamp(100 * width / average, 50, 200));
    return font;
}

}  // namespace GuiPrimitives
