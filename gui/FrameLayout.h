#pragma once
// The two layouts of the device frame's client area.
//
// Handheld (narrower than kDesktopMinWidth, or taller than wide): the handheld's screen, title
// strip, work area and menu bar across the whole width in proportion to the height
// (MetricsForClientSize); no side panel.
//
// Desktop (wider): the title strip and the menu bar are `barHeight` high across the whole width;
// between them the game's column at the left, as wide as the design canvas at the work area's
// height, and the side panel filling the rest (at least kMinPanelWidth, which narrows the column
// when the window is too narrow for both). The published metrics describe the column: the game
// screen lays out on it exactly as on a handheld of that size.
//
//   +--------------------------------------------+
//   | title strip                                |  barHeight
//   +---------------------+----------------------+
//   | game column         | side panel           |
//   | (main window)       |                      |
//   +---------------------+----------------------+
//   | menu bar                                   |  barHeight
//   +--------------------------------------------+

#include <QRect>
#include <QSize>

#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {

constexpr int kDesktopMinWidth = 600;
constexpr int kMinPanelWidth = 300;

bool IsDesktopSize(QSize client);

struct FrameLayout {
    bool desktop = false;
    ScreenMetrics metrics;  // the game's screen: the column's width in the desktop layout
    QRect title;
    QRect workArea;  // the main window
    QRect menuBar;
    QRect panel;       // empty in the handheld layout
    QRect fullScreen;  // what a full-screen window covers: everything below the title strip
};

FrameLayout LayOutFrame(QSize client, int barHeight);

}  // namespace GuiPrimitives
