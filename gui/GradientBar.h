#pragma once
// The one painter of the bars along the device frame's edges: the title strip at the top, the
// menu bar and the on-screen keyboard at the bottom. Each bar is a gradient from top to bottom
// with a darker line on the edge that meets the work area; the colours are each bar's own.

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

namespace GuiPrimitives {

struct GradientBarLook {
    enum class Edge { Top, Bottom };
    QColor top;
    QColor bottom;
    QColor line;
    Edge lineAt = Edge::Top;
};

inline void PaintGradientBar(QPainter& painter, const QRect& bar, const GradientBarLook& look) {
    QLinearGradient gradient(0, bar.top(), 0, bar.top() + bar.height());
    gradient.setColorAt(0.0, look.top);
    gradient.setColorAt(1.0, look.bottom);
    painter.fillRect(bar, gradient);
    painter.setPen(look.line);
    const int y = look.lineAt == GradientBarLook::Edge::Top ? bar.top() : bar.bottom();
    painter.drawLine(bar.left(), y, bar.left() + bar.width(), y);
}

}  // namespace GuiPrimitives
