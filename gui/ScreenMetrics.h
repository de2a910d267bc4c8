#pragma once
// The screen the windows are laid out on, and the design canvas. Every position and size of the
// game is given on a canvas of 480 x 540 design pixels and scaled to the screen at each use, so
// that a resize followed by Relayout needs no other state.
//
// The "screen" is the device frame's client area (DeviceFrame): 480 x 640 at the default size,
// of which a title strip and the menu bar take the top and the bottom; what is left between them
// is the work area, whose height is the full-screen height (540 at the default size).

#include <QRect>

namespace GuiPrimitives {

struct ScreenMetrics {
    int screenWidth = 480;       // SM_CXSCREEN
    int screenHeight = 640;      // SM_CYSCREEN
    int fullScreenHeight = 540;  // SM_CYFULLSCREEN: the work area's height
    int workAreaTop = 50;        // the title strip's height
    int menuBarHeight = 50;

    bool operator==(const ScreenMetrics&) const = default;
};

// The frame's metrics for a client size: title strip and menu bar take 50/640 of the height each.
ScreenMetrics MetricsForClientSize(int width, int height);

// The metrics in force; the device frame publishes them whenever it is laid out.
const ScreenMetrics& CurrentMetrics();
void SetCurrentMetrics(const ScreenMetrics& metrics);

// Scale factors, in single precision like every computation on the design canvas.
// screen width / 480
float HorizontalScale(const ScreenMetrics& metrics = CurrentMetrics());
// the smaller of screen width / 480 and screen height / 640
float FitScale(const ScreenMetrics& metrics = CurrentMetrics());
// screen width / 640 on a wide screen, screen height / 640 on a tall one, width / 480 if square
float LongSideScale(const ScreenMetrics& metrics = CurrentMetrics());

// Design value to pixels, truncated toward zero: x and widths by HorizontalScale, y and heights
// as full-screen height x value / 540.
int ScaleX(int design, const ScreenMetrics& metrics = CurrentMetrics());
int ScaleY(int design, const ScreenMetrics& metrics = CurrentMetrics());
QRect DesignToPixels(const QRect& design, const ScreenMetrics& metrics = CurrentMetrics());

// The design canvas laid on the work area without distortion, for windows that must keep their
// proportions on a screen of any shape: scaled by the smaller of width / 480 and work-area
// height / 540 and centred across. In the main window's coordinates (0 at the work area's top).
float CanvasScale(const ScreenMetrics& metrics = CurrentMetrics());
QRect DesignCanvas(const ScreenMetrics& metrics = CurrentMetrics());

// Where a design rectangle lies on the canvas, scaled by CanvasScale and moved with the canvas
// across. `Anchor::Top` keeps it at its distance from the work area's top; `Anchor::Bottom` keeps
// it at its distance from the bottom, so that on a screen taller than the canvas the spare
// height goes between the two.
enum class Anchor { Top, Bottom };
QRect CanvasToPixels(const QRect& design, Anchor anchor,
                     const ScreenMetrics& metrics = CurrentMetrics());

}  // namespace GuiPrimitives
