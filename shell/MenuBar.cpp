/*
 * Carries menu choices to their handlers. The view's callbacks turn a chosen item into a Command
 * message and an opening menu into an InitMenuPopup message, both sent through the application;
 * the command comes back to HandleMessage, which switches the language or runs a registered
 * handler. The widget exists only from the first Show on, so methods that use it must cope with a
 * null view. The bar takes no part in hit tests, drops or layout, hence the empty overrides.
 */
#include "shell/MenuBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

#include "core/Exceptions.h"
#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "screen/CommandHandler.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/MenuSet.h"

namespace Tessarix {

using namespace GuiPrimitives;

MenuBar::MenuBar(int resourceNumber, Window* parent, MenuSet* menuSet)
    : resourceNumber_(resourceNumber), parent_(parent), menuSet_(menuSet) {}

// The guarded pointer is null if the bar was never shown or Qt has already deleted the widget with
// its parent, and deleting null does nothing.
MenuBar::~MenuBar() {
    delete view_.data();
}

// The handler is borrowed, not owned. An identifier registered twice keeps both entries, but
// HandleMessage stops at the first, so the later one does not run.
void MenuBar::Register(int command, CommandHandler* handler) {
    commands_.emplace_back(command, handler);
}

void MenuBar::Hide() {
    if (DeviceFrame* frame = DeviceFrame::Current()) frame->HideMenuBar(view_);
}

void MenuBar::Show() {
    DeviceFrame* frame = DeviceFrame::Current();
    if (!frame) return;
    if (!view_) {
        view_ = new MenuBarView(
            LoadMenuResource(resourceNumber_),
            [this](int command) {
                // A menu command comes from no control: the window procedure hands it to the
                // active menu bar.
                if (Application* application = Application::Current()) {
                    // Looked up at each choice, so the view can be built before the parent has its
                    // widget.
                    const WindowHandle root = parent_ ? parent_->GetHandle() : nullptr;
                    application->Send(root, Message::Command, command, 0);
                }
            },
            [this](QMenu* menu) {
                if (Application* application = Application::Current()) {
                    application->Send(view_, Message::InitMenuPopup, reinterpret_cast<WParam>(menu),
                                      0);
                }
            });
        frame->AddMenuBar(view_);
    }
    frame->ShowMenuBar(view_);
}

void MenuBar::Paint(QPainter&, const QRect&) {}

Window* MenuBar::HitTest() {
    return nullptr;
}

// Before the first Show the view is null too, so a null handle is turned away first; otherwise it
// would match.
Window* MenuBar::FindByHandle(WindowHandle handle) {
    return handle && handle == view_ ? this : nullptr;
}

void MenuBar::AddChild(Window*) {}

void MenuBar::RemoveTile(int, int) {}

void MenuBar::HandleMessage(int code, WParam, LParam) {
    // Tested before the table, so a handler registered for either language identifier would not be
    // reached.
    if (code == Command::English || code == Command::Russian) {
        SwitchLanguage(code);
        return;
    }
    for (const auto& [command, handler] : commands_) {
        if (command == code) {
            if (handler) handler->Execute();
            return;
        }
    }
}

WindowHandle MenuBar::GetHandle() const {
    return view_;
}

void MenuBar::Relayout() {}

void MenuBar::Capture(bool on) {
    if (!view_) return;
    if (on) {
        previousCapture_ = QWidget::mouseGrabber();
        view_->grabMouse();
    } else {
        view_->releaseMouse();
        if (previousCapture_) previousCapture_->grabMouse();
    }
}

void MenuBar::Reserved() {
    throw EUnimplemented();
}

void MenuBar::MoveTo(int, int, int, int) {}

bool MenuBar::Drop(WindowHandle) {
    return false;
}

// Does nothing, so turning input off through this call leaves the menus usable.
void MenuBar::DisableInput() {}

void MenuBar::EnableInput() {}

// The order matters: the text table and the settings change first, then the bars swap, and last
// the frame and the side panel are told, so that what is redrawn reads its texts in the new
// language.
void MenuBar::SwitchLanguage(int command) {
    const LanguageSetting language =
        command == Command::English ? LanguageKind::English : LanguageKind::Russian;
    // A checkable action toggles itself when chosen, so picking the current language again would
    // clear its mark. Setting both marks here puts it back.
    if (view_) view_->CheckLanguageItem(command);
    TextTable::Instance().SetLanguage(language);
    Settings::Instance().SetInterfaceLanguage(language);
    Settings::Instance().SaveChosenSettings();
    if (menuSet_) menuSet_->SwitchLanguage();
    // The game screen's texts (a computer's default name, the bag's count) in the new language.
    if (DeviceFrame* frame = DeviceFrame::Current()) {
        frame->update();
        // The side panel's texts too.
        if (QWidget* panel = frame->SidePanel()) {
            // Sent and not posted, because the event lives on the stack and a posted one would be
            // deleted by Qt later.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(panel, &change);
        }
    }
}

}  // namespace Tessarix
