/*
 * A window here is open exactly when its widget is not hidden: Open and Close change that, and
 * IsOpen and FindByHandle read it back. Opening takes input from the root window, and Close
 * enables the root again whatever its state was before, so code that opens one window over another
 * has to restore that state itself. The area covered is computed on demand from the current frame,
 * or from the screen metrics when there is none.
 */
#include "gui/FullScreenWindow.h"

#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "gui/ScreenMetrics.h"

namespace GuiPrimitives {
namespace {

void EnableRoot(bool enabled) {
    const Application* application = Application::Current();
    if (!application || !application->Root()) return;
    if (WindowHandle root = application->Root()->GetHandle()) root->setEnabled(enabled);
}

}  // namespace

FullScreenWindow::FullScreenWindow(Window* parent, QString className, QString windowName)
    : WindowBase(parent, std::move(className), std::move(windowName), QRect(0, 0, 480, 540)) {}

void FullScreenWindow::CreateOnFrame() {
    Create(DeviceFrame::Current());
    GetHandle()->hide();
    GetHandle()->setEnabled(false);
}

void FullScreenWindow::Show() {
    if (DeviceFrame* frame = DeviceFrame::Current()) frame->HideDoneButton(GetHandle());
    if (GetHandle()) GetHandle()->hide();
}

Window* FullScreenWindow::FindByHandle(WindowHandle handle) {
    return IsOpen() ? WindowBase::FindByHandle(handle) : nullptr;
}

void FullScreenWindow::Open(bool withDoneButton) {
    WindowHandle handle = GetHandle();
    if (!handle) return;
    EnableRoot(false);
    // Placed before it is shown, so that it does not first appear where an earlier layout had put
    // it.
    Relayout();
    handle->setEnabled(true);
    if (DeviceFrame* frame = DeviceFrame::Current(); frame && withDoneButton) {
        frame->ShowDoneButton(handle);
    }
    handle->show();
    handle->raise();
}

void FullScreenWindow::Close() {
    WindowHandle handle = GetHandle();
    if (!handle) return;
    EnableRoot(true);
    handle->setEnabled(false);
    handle->hide();
    if (DeviceFrame* frame = DeviceFrame::Current()) frame->HideDoneButton(handle);
}

// isHidden() reports the widget's own state, so an open window still counts as open while the
// frame around it is not on screen.
bool FullScreenWindow::IsOpen() const {
    return GetHandle() && !GetHandle()->isHidden();
}

QRect FullScreenWindow::ComputePixelRect() const {
    if (const DeviceFrame* frame = DeviceFrame::Current()) {
        // The panel's rectangle is empty in the handheld layout, so the flag alone must not choose
        // it.
        if (besideBoard_ && frame->IsDesktop()) return frame->PanelArea();
        return frame->FullScreenArea();
    }
    const ScreenMetrics& metrics = CurrentMetrics();
    return QRect(0, metrics.workAreaTop, metrics.screenWidth,
                 metrics.fullScreenHeight + metrics.menuBarHeight);
}

}  // namespace GuiPrimitives
