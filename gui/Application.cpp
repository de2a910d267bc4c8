/*
 * Runs the program's messages on top of Qt's event loop. Send handles a message at once, while
 * Post queues it and wakes the loop, and event takes it out again. Both end in WindowProc, which
 * catches failures around Dispatch; Dispatch then picks a window under the root, the active menu
 * or a registered route. Key presses join the same path through eventFilter, which turns
 * accelerators into commands.
 */
#include "gui/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include "gui/HandOver.h"
#include "gui/Window.h"
#include "settings/TextTable.h"

namespace GuiPrimitives {
namespace {

Application* gCurrent = nullptr;

// Every action of the menu and of its sub-menus, as a command lookup by identifier would find.
void CheckLanguageItems(QMenu* menu, bool english) {
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            CheckLanguageItems(sub, english);
            continue;
        }
        const int id = action->data().toInt();
        // An action whose data is no number gives 0 here and is passed over like any other
        // command.
        if (id != EnglishItem && id != RussianItem) continue;
        action->setCheckable(true);
        action->setChecked(false);
        action->setChecked(english ? id == EnglishItem : id == RussianItem);
    }
}

}  // namespace

Application::Application() {
    gCurrent = this;
    if (qApp) qApp->installEventFilter(this);
}

Application::~Application() {
    // A later Application may have taken the place already, and it must stay current when an older
    // one goes.
    if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::Current() {
    return gCurrent;
}

void Application::SetActiveMenu(Window* menuBar) {
    activeMenu_ = menuBar;
}

void Application::SetRoot(Window* root) {
    root_ = root;
}

void Application::SetFailureHandler(FailureHandler handler) {
    failureHandler_ = std::move(handler);
}

void Application::SetAccelerators(std::vector<Accelerator> accelerators) {
    accelerators_ = std::move(accelerators);
}

void Application::SetRoute(int message, Route route) {
    // A second route for a message replaces the first. Only messages that Dispatch hands to
    // RunRoute ever get here: Destroy, MouseMove, JokerCancelled, JokerChosen and ShowResults.
    routes_[message] = std::move(route);
}

int Application::Run() {
    return QApplication::exec();
}

// Keeps exceptions from passing through Qt's event loop, which does not support that. Exception is
// caught first so that it reaches the handler as thrown; other standard exceptions are wrapped
// with their text. A failed message returns 0, just as a handled one does.
std::intptr_t Application::WindowProc(WindowHandle handle, int message, WParam wParam,
                                      LParam lParam) {
    try {
        return Dispatch(handle, message, wParam, lParam);
    } catch (const Exception& failure) {
        ReportFailure(failure);
    } catch (const std::exception& failure) {
        ReportFailure(Exception(0, failure.what()));
    }
    return 0;
}

// Gives work that is no message the same handling of failures as WindowProc.
void Application::RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const Exception& failure) {
        ReportFailure(failure);
    } catch (const std::exception& failure) {
        ReportFailure(Exception(0, failure.what()));
    }
}

// Runs on the caller's thread and returns only when the message is handled, so pointers in the
// parameters need to live no longer than the call.
std::intptr_t Application::Send(WindowHandle handle, int message, WParam wParam, LParam lParam) {
    return WindowProc(handle, message, wParam, lParam);
}

void Application::Post(WindowHandle handle, int message, WParam wParam, LParam lParam) {
    // A message posted by the user-interface thread keeps the stylus position of its time; one
    // from another thread finds whatever position is current when it arrives.
    const bool here = QThread::currentThread() == thread();
    {
        std::lock_guard lock(postedMutex_);
        // Whether there was a target is kept apart from the pointer: QPointer turns null when its
        // widget is destroyed, and event must tell that from a message posted to no window.
        posted_.push_back(PostedMessage{QPointer<QWidget>(handle), handle != nullptr, here,
                                        here ? messagePos_ : QPoint(), message, wParam, lParam});
    }
    // The message travels in the queue above; the event only says that there is one.
    auto* posted = new QEvent(kPostedMessage);
    // Released before postEvent, since the other thread may take the event at once; event and
    // eventFilter hold the matching Acquire calls.
    HandOver::Release(this);
    HandOver::Release(HandOver::AnyPostedEvent());
    QCoreApplication::postEvent(this, posted);
}

bool Application::event(QEvent* event) {
    HandOver::Acquire(this);
    if (event->type() != kPostedMessage) return QObject::event(event);
    PostedMessage posted;
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return true;
        // One event takes one message from the front, so messages are handled in the order they
        // were queued. The lock ends before WindowProc runs, which lets a handler call Post
        // itself.
        posted = posted_.front();
        posted_.pop_front();
    }
    // The target was destroyed while the message waited, so the message is dropped.
    if (posted.hasTarget && !posted.target) return true;
    if (posted.keepsPosition) messagePos_ = posted.position;
    WindowProc(posted.target.data(), posted.message, posted.wParam, posted.lParam);
    return true;
}

std::intptr_t Application::Dispatch(WindowHandle handle, int message, WParam wParam,
                                    LParam lParam) {
    switch (message) {
        case Message::Create:
            if (activeMenu_) activeMenu_->Show();
            return 0;
        case Message::Destroy:
            // The route runs before the loop is told to end, so it can still use the application.
            RunRoute(message, handle, wParam, lParam);
            QCoreApplication::exit(0);
            return 0;
        case Message::KillFocus:
        case Message::Help:
        case Message::Timer:
        case Message::HintsReady:
        case Message::ReviewDone:
            if (Window* window = FindWindow(handle)) window->HandleMessage(message, wParam, lParam);
            return 0;
        case Message::Paint:
            if (Window* window = FindWindow(handle)) {
                // lParam is either 0, for the whole widget, or the address of a rectangle that
                // must stay alive until the painting is done.
                const QRect invalid =
                    lParam ? *reinterpret_cast<const QRect*>(lParam) : handle->rect();
                QPainter painter(handle);
                painter.setClipRect(invalid);
                window->Paint(painter, invalid);
            }
            return 0;
        case Message::SettingChange:
            if (wParam == ScreenChanged && root_ && handle && handle == root_->GetHandle()) {
                root_->Relayout();
            }
            return 0;
        case Message::Command: {
            const int id = LowWord(wParam);
            // OK and Cancel go to the window the message was sent to. Other commands go to the
            // window named by lParam, and to the active menu when no such window is found.
            if (id == IdOk || id == IdCancel) {
                if (Window* window = FindWindow(handle)) {
                    window->HandleMessage(Message::Command, wParam, lParam);
                }
                return 0;
            }
            if (Window* owner = FindWindow(HandleFromParam(lParam))) {
                // An owner gets the identifier itself as the message; identifier 0 arrives as a
                // plain Command.
                owner->HandleMessage(id != 0 ? id : Message::Command, wParam, lParam);
            } else if (activeMenu_) {
                activeMenu_->HandleMessage(id, wParam, lParam);
            }
            return 0;
        }
        case Message::InitMenuPopup:
            if (auto* menu = reinterpret_cast<QMenu*>(wParam)) {
                // The marks are set each time a menu opens, so they follow a language changed
                // since the last time.
                CheckLanguageItems(menu, Tessarix::TextTable::Instance().Language() == "english");
            }
            return 0;
        case Message::LButtonDown:
        case Message::LButtonUp:
            if (root_) {
                // The handle is not used here: the root finds the window that was hit.
                if (Window* target = root_->HitTest()) {
                    target->HandleMessage(message, wParam, lParam);
                }
            }
            return 0;
        case Message::Drop:
            if (root_) root_->Drop(HandleFromParam(wParam));
            return 0;
        case Message::MouseMove:
        case Message::JokerCancelled:
        case Message::JokerChosen:
        case Message::ShowResults:
            RunRoute(message, handle, wParam, lParam);
            return 0;
        default:
            return 0;
    }
}

Window* Application::FindWindow(WindowHandle handle) const {
    // Null for no handle, no root or a handle the root does not know, so callers test the result.
    if (!handle || !root_) return nullptr;
    return root_->FindByHandle(handle);
}

void Application::RunRoute(int message, WindowHandle handle, WParam wParam, LParam lParam) {
    const auto found = routes_.find(message);
    if (found != routes_.end() && found->second) found->second(handle, wParam, lParam);
}

void Application::ReportFailure(const Exception& failure) {
    if (failureHandler_) failureHandler_(failure);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    HandOver::Acquire(HandOver::AnyPostedEvent());
    if (event->type() != QEvent::KeyPress || accelerators_.empty() || !root_) {
        return QObject::eventFilter(watched, event);
    }
    // A modal box has its own keys, as the handheld's boxes ran their own loop.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The combination includes the modifiers and must match exactly: an accelerator for Ctrl+N
    // does not fire on Ctrl+Shift+N. The first match wins, and returning true keeps the key from
    // the focused widget.
    const QKeyCombination pressed = key->keyCombination();
    for (const Accelerator& accelerator : accelerators_) {
        if (accelerator.keys == pressed) {
            WindowProc(root_->GetHandle(), Message::Command, accelerator.command, 0);
            return true;
        }
    }
    return false;
}

}  // namespace GuiPrimitives
