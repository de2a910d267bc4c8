/*
 * Roots the window layer: queries and state changes arrive here and go on to the child windows in
 * the order they were added. CreateOnFrame has to run before Show, since it creates the widget and
 * hands the background strip to the shared buffer that Paint copies from. The destructor takes
 * both registrations back, so that neither the buffer nor the application keeps a pointer to a
 * window that is gone.
 */
#include "shell/MainWindow.h"

#include <QWidget>

#include "gui/Application.h"
#include "gui/BackgroundBuffer.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenMetrics.h"
#include "resources/PictureNumbers.h"
#include "shell/InstanceInfo.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr int kBackgroundPicture = Pictures::kMainBackground;
}

MainWindow::MainWindow()
    : WindowBase(nullptr, InstanceInfo::Instance().className, InstanceInfo::Instance().title,
                 QRect(0, 0, 480, 540)),
      background_(480, 540) {}

MainWindow::~MainWindow() {
    BackgroundBuffer::Instance().SetStrip(nullptr);
    // Another window may have become the root since then, and its registration must stay.
    if (Application* application = Application::Current();
        application && application->Root() == this) {
        application->SetRoot(nullptr);
    }
}

void MainWindow::CreateOnFrame() {
    if (Application* application = Application::Current()) application->SetRoot(this);
    background_.Add(kBackgroundPicture);
    background_.Add(Pictures::kMainTitle);
    BackgroundBuffer::Instance().SetStrip(&background_);
    Create(DeviceFrame::Current());
}

void MainWindow::SetUnclaimedDropHandler(std::function<void()> handler) {
    unclaimedDrop_ = std::move(handler);
}

void MainWindow::SetHelpTopic(std::function<std::string()> topic) {
    helpTopic_ = std::move(topic);
}

int MainWindow::ShowMessage(const QString& text, const QString& caption, unsigned style) {
    return MessageBoxes::ShowAndWait(GetHandle(), text, caption, style);
}

void MainWindow::Show() {
    // Stored before the children are shown, so that code run by their Show already finds the
    // handle.
    InstanceInfo::Instance().mainWindow = GetHandle();
    if (GetHandle()) GetHandle()->show();
    for (Window* child : children_)
        child->Show();
}

void MainWindow::Paint(QPainter& painter, const QRect& invalid) {
    BackgroundBuffer::Instance().CopyTo(painter, invalid.topLeft(), invalid);
}

// Where children overlap, the one added first wins. The window itself answers only for a point
// that no child claims.
Window* MainWindow::HitTest() {
    for (Window* child : children_) {
        if (Window* hit = child->HitTest()) return hit;
    }
    return StylusOver(GetHandle()) ? this : nullptr;
}

Window* MainWindow::FindByHandle(WindowHandle handle) {
    if (!handle) return nullptr;
    if (handle == GetHandle()) return this;
    for (Window* child : children_) {
        if (Window* found = child->FindByHandle(handle)) return found;
    }
    return nullptr;
}

// Nothing takes a child off the list again, so each one must stay alive for as long as this window
// is still called. Null is ignored.
void MainWindow::AddChild(Window* child) {
    if (child) children_.push_back(child);
}

void MainWindow::HandleMessage(int code, WParam, LParam) {
    if (code == Message::Help) HelpLauncher(helpTopic_ ? helpTopic_() : HelpAnchor::MainContents);
}

void MainWindow::Relayout() {
    WindowBase::Relayout();
    // The picture is rebuilt before the children are laid out, so that a child drawing from the
    // buffer meets the new one.
    BackgroundBuffer::Instance().Rebuild();
    for (Window* child : children_)
        child->Relayout();
}

// Calls come in on/off pairs: the widget that held the mouse is remembered and gets it back at the
// end. A second "on" without an "off" would overwrite it with this window's own widget. If the
// remembered widget is deleted meanwhile, the guarded pointer is null and nobody gets the grab.
void MainWindow::Capture(bool on) {
    QWidget* handle = GetHandle();
    if (!handle) return;
    if (on) {
        previousCapture_ = QWidget::mouseGrabber();
        handle->grabMouse();
    } else {
        handle->releaseMouse();
        if (previousCapture_) previousCapture_->grabMouse();
        previousCapture_.clear();
    }
}

void MainWindow::MoveTo(int x, int y, int width, int height) {
    for (Window* child : children_)
        child->MoveTo(x, y, width, height);
}

// The first child to take the tile ends the search. The answer is true even when none does, so for
// the caller a drop here counts as handled.
bool MainWindow::Drop(WindowHandle dragWindow) {
    for (Window* child : children_) {
        if (child->Drop(dragWindow)) return true;
    }
    if (unclaimedDrop_) unclaimedDrop_();
    return true;
}

void MainWindow::DisableInput() {
    for (Window* child : children_)
        child->DisableInput();
}

void MainWindow::EnableInput() {
    for (Window* child : children_)
        child->EnableInput();
}

// The size is scaled from the 480 by 540 units given to the constructor, while the top comes from
// the metrics and is not scaled again.
QRect MainWindow::ComputePixelRect() const {
    const ScreenMetrics& metrics = CurrentMetrics();
    return QRect(0, metrics.workAreaTop, ScaleX(480), ScaleY(540));
}

}  // namespace Tessarix
