/*
 * Computes the frame's rectangles and metrics from the client size alone, touching no widget:
 * stacked bands for the handheld form, a work column with a panel beside it for the desktop form.
 */
#include "gui/FrameLayout.h"

#include <algorithm>

namespace GuiPrimitives {

bool IsDesktopSize(QSize client) {
    // Both conditions are needed: a large square or upright window stays handheld.
    return client.width() >= kDesktopMinWidth && client.width() > client.height();
}

FrameLayout LayOutFrame(QSize client, int barHeight) {
    FrameLayout layout;
    const int width = client.width();
    const int height = client.height();
    if (!IsDesktopSize(client)) {
        layout.metrics = MetricsForClientSize(width, height);
        const ScreenMetrics& m = layout.metrics;
        layout.title = QRect(0, 0, width, m.workAreaTop);
        layout.workArea = QRect(0, m.workAreaTop, width, m.fullScreenHeight);
        layout.menuBar = QRect(0, m.workAreaTop + m.fullScreenHeight, width, m.menuBarHeight);
        layout.fullScreen = layout.workArea.united(layout.menuBar);
        return layout;
    }
    layout.desktop = true;
    // At most a quarter of the height per bar leaves the work area about half of a low window.
    const int bar = std::clamp(barHeight, 1, std::max(1, height / 4));
    const int work = std::max(1, height - 2 * bar);
    // The canvas (480 x 540) at the work area's height, leaving the panel its least width.
    const int column = std::max(1, std::min((work * 480 + 539) / 540, width - kMinPanelWidth));
    ScreenMetrics& m = layout.metrics;
    m.screenWidth = column;
    // The height a handheld of this work area would have, so that every scale agrees.
    m.screenHeight = (work * 640 + 539) / 540;
    m.fullScreenHeight = work;
    m.workAreaTop = bar;
    m.menuBarHeight = bar;
    layout.title = QRect(0, 0, width, bar);
    layout.workArea = QRect(0, bar, column, work);
    layout.panel = QRect(column, bar, width - column, work);
    layout.menuBar = QRect(0, bar + work, width, height - bar - work);
    layout.fullScreen = QRect(0, bar, width, height - bar);
    return layout;
}

}  // namespace GuiPrimitives
