#pragma once
// The Qt widget behind a window of the layer (its handle). It draws and reacts to nothing by
// itself: each Qt event becomes a message for the current Application's window procedure.
//
//   paint                   -> Paint (lParam: the QRect to repaint)
//   left button press       -> LButtonDown, with the event's global position as MessagePos
//   left button release     -> LButtonUp, likewise
//   move with the button    -> MouseMove, likewise
//   focus out               -> KillFocus (wParam: the widget that gets the focus)
//   timer                   -> Timer (wParam: the timer id)
//
// The widget's object name is the window's class name and its window title the window name.

#include <QWidget>

namespace GuiPrimitives {

class WindowWidget : public QWidget {
    Q_OBJECT

public:
    WindowWidget(const QString& className, const QString& windowName, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void DispatchStylus(int message, QMouseEvent* event);
};

}  // namespace GuiPrimitives
