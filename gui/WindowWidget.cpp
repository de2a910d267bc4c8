/*
 * Turns the Qt events of a window into calls of the current Application's WindowProc, and drops an
 * event when there is no current Application. Paint, focus and timer events go straight there. The
 * left button's press, release and drag pass through DispatchStylus, which stores the global
 * position first and then sends the local one.
 */
#include "gui/WindowWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimerEvent>

#include "gui/Application.h"

namespace GuiPrimitives {

WindowWidget::WindowWidget(const QString& className, const QString& windowName, QWidget* parent)
    : QWidget(parent) {
    setObjectName(className);
    setWindowTitle(windowName);
}

void WindowWidget::paintEvent(QPaintEvent* event) {
    if (Application* application = Application::Current()) {
        // The message carries the address of this local copy, so the rectangle can be read only
        // until WindowProc returns.
        QRect invalid = event->rect();
        application->WindowProc(this, Message::Paint, 0, reinterpret_cast<LParam>(&invalid));
    }
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) DispatchStylus(Message::LButtonDown, event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) DispatchStylus(Message::LButtonUp, event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button of its own, so the set of held buttons is tested here, not
    // button().
    if (event->buttons() & Qt::LeftButton) DispatchStylus(Message::MouseMove, event);
}

void WindowWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (Application* application = Application::Current()) {
        application->WindowProc(this, Message::KillFocus, HandleParam(QApplication::focusWidget()),
                                0);
    }
}

void WindowWidget::timerEvent(QTimerEvent* event) {
    if (Application* application = Application::Current()) {
        application->WindowProc(this, Message::Timer, event->timerId(), 0);
    }
}

void WindowWidget::DispatchStylus(int message, QMouseEvent* event) {
    Application* application = Application::Current();
    if (!application) return;
    // Local (5, 3) is packed as 0x00030005. Each half keeps 16 bits, so -1, from a drag past the
    // left edge, arrives as 0xFFFF.
    const QPoint local = event->position().toPoint();
    application->SetMessagePos(event->globalPosition().toPoint());
    // The position in the receiving widget's coordinates, packed as the handheld did.
    const LParam packed = (static_cast<LParam>(local.y() & 0xFFFF) << 16) | (local.x() & 0xFFFF);
    // On release Qt has already taken the button out of buttons(), so LButtonUp carries 0 here.
    application->WindowProc(this, message, event->buttons() & Qt::LeftButton ? 1 : 0, packed);
}

}  // namespace GuiPrimitives
