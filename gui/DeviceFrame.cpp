/*
 * Splits the program's top-level window into title strip, work area, menu bar and, when wide, a
 * side panel, and turns what happens to the window into messages. Areas are computed from the
 * current size by LayOutFrame() on each request, while Layout() applies them to the widgets and
 * publishes the metrics. Resizing, closing, help, Enter and Escape leave through
 * Application::Send(), to the root, the window concerned or the owner of the OK button; without a
 * current Application no message is sent.
 */
#include "gui/DeviceFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

#include "gui/Application.h"
#include "gui/FrameLayout.h"
#include "gui/ScreenMetrics.h"
#include "gui/TitleStrip.h"
#include "gui/Window.h"
#include "gui/WindowWidget.h"

namespace GuiPrimitives {
namespace {

DeviceFrame* gCurrent = nullptr;

WindowHandle RootHandle() {
    const Application* application = Application::Current();
    return application && application->Root() ? application->Root()->GetHandle() : nullptr;
}

}  // namespace

DeviceFrame::DeviceFrame(const QString& title) : title_(new TitleStrip(title, this)) {
    gCurrent = this;
    setObjectName("DeviceFrame");
    setWindowTitle(title);
    setMinimumSize(kDefaultWidth / 2, kDefaultHeight / 2);
    resize(kDefaultWidth, kDefaultHeight);
    // The owner is looked up at the moment of the click, so one connection serves each window that
    // takes the button in turn.
    connect(title_->OkButton(), &QToolButton::clicked, this, [this] {
        if (Application* application = Application::Current(); application && doneOwner_) {
            application->Send(doneOwner_, Message::Command, IdOk, 0);
        }
    });
    connect(title_->HelpButton(), &QToolButton::clicked, this, [this] { RequestHelp(); });
    // A touch anywhere in the program counts as a window driven by touch.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // A filter on the application object sees events of other widgets too, so a touch on a
        // child window counts as well.
        application->installEventFilter(this);
    }
    // A widget that has not been shown gets its resize event only on showing, so the first layout
    // is run by hand and the metrics are set as soon as the frame exists.
    Layout();
}

DeviceFrame::~DeviceFrame() {
    // A frame created later may have taken over as the current one; it must not be cleared here.
    if (gCurrent == this) gCurrent = nullptr;
}

DeviceFrame* DeviceFrame::Current() {
    return gCurrent;
}

QRect DeviceFrame::WorkArea() const {
    return LayOutFrame(size(), DesktopBarHeight()).workArea;
}

QRect DeviceFrame::MenuBarArea() const {
    return LayOutFrame(size(), DesktopBarHeight()).menuBar;
}

QRect DeviceFrame::FullScreenArea() const {
    return LayOutFrame(size(), DesktopBarHeight()).fullScreen;
}

QRect DeviceFrame::PanelArea() const {
    return LayOutFrame(size(), DesktopBarHeight()).panel;
}

bool DeviceFrame::IsDesktop() const {
    return IsDesktopSize(size());
}

void DeviceFrame::SetSidePanel(QWidget* panel) {
    panel_ = panel;
    if (!panel_) return;
    // setParent() hides the widget; Layout() then shows it again if the window is wide enough.
    panel_->setParent(this);
    Layout();
}

void DeviceFrame::AddMenuBar(QWidget* bar) {
    // Adding a bar twice is harmless, which lets ShowMenuBar() call this for a bar whether or not
    // it is known.
    if (std::find(menuBars_.begin(), menuBars_.end(), bar) != menuBars_.end()) return;
    bar->setParent(this);
    bar->setGeometry(MenuBarArea());
    bar->hide();
    menuBars_.push_back(bar);
    connect(bar, &QObject::destroyed, this, [this, bar] {
        menuBars_.erase(std::remove(menuBars_.begin(), menuBars_.end(), bar), menuBars_.end());
    });
}

void DeviceFrame::ShowMenuBar(QWidget* bar) {
    AddMenuBar(bar);
    for (QWidget* other : menuBars_) {
        if (other != bar) other->hide();
    }
    bar->setGeometry(MenuBarArea());
    bar->show();
    bar->raise();
}

void DeviceFrame::HideMenuBar(QWidget* bar) {
    if (bar) bar->hide();
}

QWidget* DeviceFrame::VisibleMenuBar() const {
    for (QWidget* bar : menuBars_) {
        // isHidden() asks about the bar alone, so the answer holds even while the frame itself is
        // not on screen; isVisible() would then be false.
        if (!bar->isHidden()) return bar;
    }
    return nullptr;
}

void DeviceFrame::ShowDoneButton(WindowHandle owner) {
    doneOwner_ = owner;
    title_->SetOkVisible(true);
}

void DeviceFrame::HideDoneButton(WindowHandle owner) {
    // A window that closes after another has taken the button must not take it away from the new
    // owner.
    if (owner != doneOwner_) return;
    doneOwner_ = nullptr;
    title_->SetOkVisible(false);
}

void DeviceFrame::SetKeyboard(QWidget* keyboard) {
    keyboard_ = keyboard;
    if (!keyboard_) return;
    keyboard_->setParent(this);
    keyboard_->hide();
    PlaceKeyboard();
}

bool DeviceFrame::KeyboardWanted() const {
    // One reason is enough. touched_ is not reset, so after the first touch a wide window goes on
    // raising the keyboard.
    return !IsDesktop() || keyboardOnDesktop_ || touched_;
}

void DeviceFrame::RaiseKeyboard() {
    if (!keyboard_ || !KeyboardWanted()) return;
    PlaceKeyboard();
    keyboard_->show();
    keyboard_->raise();
}

void DeviceFrame::LowerKeyboard() {
    if (keyboard_) keyboard_->hide();
}

bool DeviceFrame::KeyboardRaised() const {
    return keyboard_ && !keyboard_->isHidden();
}

void DeviceFrame::RequestHelp() {
    Application* application = Application::Current();
    if (!application) return;
    // The window that holds the focus (a box over the board, a dialog's field) ...
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        // The frame is no WindowWidget; reaching it means that the focus lies in none of its
        // windows, and the search below decides.
        if (widget == this) break;
        if (qobject_cast<WindowWidget*>(widget)) {
            application->Send(widget, Message::Help);
            return;
        }
    }
    // ... else the topmost open window of the frame: a full-screen window or the main window.
    const QObjectList& children = this->children();
    // Qt keeps children in stacking order, the last on top, so the walk goes backwards.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* window = qobject_cast<WindowWidget*>(*it);
        if (window && !window->isHidden()) {
            application->Send(window, Message::Help);
            return;
        }
    }
}

void DeviceFrame::resizeEvent(QResizeEvent*) {
    // Must come before the message: the root lays out its children from the metrics that Layout()
    // publishes.
    Layout();
    if (Application* application = Application::Current()) {
        if (WindowHandle root = RootHandle()) {
            application->Send(root, Message::SettingChange, ScreenChanged, 0);
        }
    }
}

void DeviceFrame::keyPressEvent(QKeyEvent* event) {
    // Keys that no window of the frame used arrive here.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        RequestHelp();
        return;
    }
    // Keys no field of a full-screen window took: Enter presses the title strip's OK, Escape
    // asks the window to go back (IdCancel), which is never its OK: the settings sheet's OK is
    // Play, which ends a game in progress.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && doneOwner_ && !title_->OkButton()->isHidden()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            title_->OkButton()->click();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            if (Application* application = Application::Current())
                application->Send(doneOwner_, Message::Command, IdCancel, 0);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void DeviceFrame::closeEvent(QCloseEvent* event) {
    event->accept();
    if (Application* application = Application::Current()) {
        if (WindowHandle root = RootHandle()) application->Send(root, Message::Destroy);
    }
}

bool DeviceFrame::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::TouchBegin) touched_ = true;
    // Only watches: returning true would keep the event from its receiver.
    return false;
}

int DeviceFrame::DesktopBarHeight() const {
    // Two lines of the desktop's font: the bars' own fonts follow their height.
    return std::max(32, fontMetrics().height() * 2 + 6);
}

void DeviceFrame::Layout() {
    const FrameLayout layout = LayOutFrame(size(), DesktopBarHeight());
    // Published before the first setGeometry(), which can deliver resize events at once to widgets
    // that read the metrics.
    SetCurrentMetrics(layout.metrics);
    title_->setGeometry(layout.title);
    for (QWidget* bar : menuBars_)
        bar->setGeometry(layout.menuBar);
    if (panel_) {
        panel_->setGeometry(layout.panel);
        panel_->setVisible(layout.desktop);
        // Under every full-screen window.
        panel_->lower();
    }
    // A keyboard raised in the handheld layout goes away when the window grows into the desktop
    // one, unless it is still wanted there.
    if (keyboard_ && !keyboard_->isHidden() && !KeyboardWanted()) keyboard_->hide();
    PlaceKeyboard();
}

void DeviceFrame::PlaceKeyboard() {
    if (!keyboard_) return;
    // Over the side panel's bottom in the desktop layout: never over the board.
    const QRect work = IsDesktop() ? PanelArea() : WorkArea();
    int wanted = keyboard_->hasHeightForWidth() ? keyboard_->heightForWidth(work.width())
                                                : keyboard_->sizeHint().height();
    // A widget without a usable size hint reports -1, so its minimum height decides.
    if (wanted <= 0) wanted = keyboard_->minimumHeight();
    // At most half the area stays covered: in a work area 540 high starting at 50, a wanted height
    // of 300 becomes 270, placed from 320 to the area's end at 590.
    const int height = std::clamp(wanted, 1, work.height() / 2);
    keyboard_->setGeometry(work.x(), work.bottom() + 1 - height, work.width(), height);
}

}  // namespace GuiPrimitives
