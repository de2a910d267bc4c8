/*
 * Turns design coordinates into screen pixels, using one shared ScreenMetrics value unless the
 * caller passes its own. Replacing that value moves nothing by itself; pixel results have to be
 * computed again. DesignToPixels stretches x and y independently, while CanvasToPixels applies the
 * single factor of CanvasScale to both and so keeps proportions.
 */
#include "gui/ScreenMetrics.h"

#include <algorithm>

namespace GuiPrimitives {
namespace {

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 540.0f;
constexpr float kScreenHeight = 640.0f;

ScreenMetrics& Current() {
    static ScreenMetrics metrics;
    return metrics;
}

}  // namespace

ScreenMetrics MetricsForClientSize(int width, int height) {
    ScreenMetrics metrics;
    metrics.screenWidth = width;
    metrics.screenHeight = height;
    metrics.workAreaTop = height * 50 / 640;
    metrics.menuBarHeight = height * 50 / 640;
    // The work area is the remainder rather than a third scaled value, so the parts add up to the
    // height despite truncation: 800 gives 62 + 62 + 676.
    metrics.fullScreenHeight = height - metrics.workAreaTop - metrics.menuBarHeight;
    return metrics;
}

const ScreenMetrics& CurrentMetrics() {
    return Current();
}

// Assigns in place, so references obtained earlier from CurrentMetrics() see the new values.
void SetCurrentMetrics(const ScreenMetrics& metrics) {
    Current() = metrics;
}

float HorizontalScale(const ScreenMetrics& metrics) {
    return static_cast<float>(metrics.screenWidth) * (1.0f / kDesignWidth);
}

float FitScale(const ScreenMetrics& metrics) {
    return std::min(static_cast<float>(metrics.screenWidth) * (1.0f / kDesignWidth),
                    static_cast<float>(metrics.screenHeight) * (1.0f / kScreenHeight));
}

// Compares the sides exactly: 960 x 640 gives 960 / 640 = 1.5, while a 960 x 960 screen gives 960
// / 480 = 2.
float LongSideScale(const ScreenMetrics& metrics) {
    if (metrics.screenWidth > metrics.screenHeight) {
        return static_cast<float>(metrics.screenWidth) / kScreenHeight;
    }
    if (metrics.screenHeight > metrics.screenWidth) {
        return static_cast<float>(metrics.screenHeight) / kScreenHeight;
    }
    return static_cast<float>(metrics.screenWidth) / kDesignWidth;
}

int ScaleX(int design, const ScreenMetrics& metrics) {
    return static_cast<int>(static_cast<float>(design) * HorizontalScale(metrics));
}

int ScaleY(int design, const ScreenMetrics& metrics) {
    return static_cast<int>(static_cast<float>(metrics.fullScreenHeight) *
                            static_cast<float>(design) / kDesignHeight);
}

// Position and size are truncated separately, so a right edge can fall a pixel short: at scale
// 1.5, x 1 and width 1 give 1 and 1, ending at 2, while ScaleX(2) is 3.
QRect DesignToPixels(const QRect& design, const ScreenMetrics& metrics) {
    return QRect(ScaleX(design.x(), metrics), ScaleY(design.y(), metrics),
                 ScaleX(design.width(), metrics), ScaleY(design.height(), metrics));
}

// Unlike FitScale, this measures the work area without the title strip and menu bar, against 540
// instead of 640.
float CanvasScale(const ScreenMetrics& metrics) {
    return std::min(static_cast<float>(metrics.screenWidth) * (1.0f / kDesignWidth),
                    static_cast<float>(metrics.fullScreenHeight) * (1.0f / kDesignHeight));
}

QRect DesignCanvas(const ScreenMetrics& metrics) {
    const float scale = CanvasScale(metrics);
    const int width = static_cast<int>(kDesignWidth * scale);
    const int height = static_cast<int>(kDesignHeight * scale);
    return QRect((metrics.screenWidth - width) / 2, (metrics.fullScreenHeight - height) / 2, width,
                 height);
}

QRect CanvasToPixels(const QRect& design, Anchor anchor, const ScreenMetrics& metrics) {
    const float scale = CanvasScale(metrics);
    const auto scaled = [scale](int value) {
        return static_cast<int>(static_cast<float>(value) * scale);
    };
    const QRect canvas = DesignCanvas(metrics);
    // Bottom adds the whole spare height, not the half DesignCanvas uses for centring. On a 480 x
    // 800 screen the work area is 676 and the canvas about 540, so design y 500 lands near 636.
    const int spare = metrics.fullScreenHeight - canvas.height();
    return QRect(canvas.x() + scaled(design.x()),
                 scaled(design.y()) + (anchor == Anchor::Bottom ? spare : 0),
                 scaled(design.width()), scaled(design.height()));
}

}  // namespace GuiPrimitives
