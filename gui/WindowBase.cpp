/*
 * Gives windows their default behaviour around one widget held in a QPointer. There is no widget
 * before Create, and the pointer becomes null again if Qt deletes the widget first, so Show,
 * Relayout and Invalidate test it. HitTest instead raises through StylusOver when there is none.
 */
#include "gui/WindowBase.h"

#include "core/Exceptions.h"
#include "gui/Application.h"
#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {

WindowBase::WindowBase(Window* parent, QString className, QString windowName, QRect designRect)
    : parent_(parent),
      className_(std::move(className)),
      windowName_(std::move(windowName)),
      designRect_(designRect) {}

WindowBase::~WindowBase() {
    // If a parent widget has already deleted this one, the pointer is null and the delete does
    // nothing.
    delete handle_.data();
}

void WindowBase::Create(QWidget* parentWidget) {
    // ComputePixelRect is virtual; called from the constructor, it would not reach a derived
    // override.
    pixelRect_ = ComputePixelRect();
    handle_ = new WindowWidget(className_, windowName_, parentWidget);
    handle_->setGeometry(pixelRect_);
    if (Application* application = Application::Current()) {
        // handle_ and pixelRect_ are already set here, so a handler of Create can use both.
        application->Send(handle_, Message::Create);
    }
}

void WindowBase::Show() {
    if (handle_) handle_->show();
}

void WindowBase::Paint(QPainter&, const QRect&) {}

Window* WindowBase::HitTest() {
    return StylusOver(handle_) ? this : nullptr;
}

Window* WindowBase::FindByHandle(WindowHandle handle) {
    // A null handle matches no window, not even one whose own handle_ is still null.
    return handle && handle == handle_ ? this : nullptr;
}

void WindowBase::AddChild(Window*) {}

void WindowBase::RemoveTile(int, int) {}

void WindowBase::HandleMessage(int, WParam, LParam) {}

WindowHandle WindowBase::GetHandle() const {
    return handle_;
}

void WindowBase::Relayout() {
    pixelRect_ = ComputePixelRect();
    if (handle_) {
        handle_->setGeometry(pixelRect_);
        handle_->update();
    }
}

void WindowBase::Capture(bool) {
    throw EUnimplemented();
}

void WindowBase::Reserved() {
    throw EUnimplemented();
}

void WindowBase::MoveTo(int, int, int, int) {}

bool WindowBase::Drop(WindowHandle) {
    return false;
}

void WindowBase::DisableInput() {}

void WindowBase::EnableInput() {}

void WindowBase::Invalidate() {
    if (handle_) handle_->update();
}

QRect WindowBase::ComputePixelRect() const {
    return DesignToPixels(designRect_);
}

bool WindowBase::StylusOver(WindowHandle handle) {
    if (!handle) throw EGetClientRect();
    if (!handle->isVisible() || !handle->isEnabled()) return false;
    const QPoint local = StylusPosition(handle);
    // The upper bounds are inclusive: a widget 100 wide accepts x = 100, one past its last pixel,
    // so windows side by side both accept their shared edge.
    return local.x() >= 0 && local.y() >= 0 && local.x() <= handle->width() &&
           local.y() <= handle->height();
}

QPoint WindowBase::StylusPosition(WindowHandle handle) {
    const Application* application = Application::Current();
    // With no current Application the position falls back to global (0, 0).
    const QPoint global = application ? application->MessagePos() : QPoint();
    return handle->mapFromGlobal(global);
}

}  // namespace GuiPrimitives
