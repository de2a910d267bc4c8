#pragma once
// The one window procedure of the program and what it needs: the root window (the main window),
// the active menu bar, the failure handler, the accelerators and a few message routes.
//
// Every Qt event of every window arrives here as a message (WindowWidget turns events into
// messages) and is handed to the window it concerns:
//
//   stylus down / up          the window that the root's HitTest() returns, whichever widget
//                             Qt delivered the event to (the stylus may have moved on)
//   paint, help, timer        the window that FindByHandle(handle) finds
//   focus lost                the window that loses the focus
//   command                   title-strip OK (id 1): the window of the handle; otherwise the
//                             window owning the control in lParam, and with no such window
//                             the active menu bar
//   menu opening              the language items are checked for the interface language
//   screen change             the root's Relayout(), only for the root's handle
//   DropMessage               the root's Drop()
//   stylus move, 1026 to 1028 the route set for the message (the game screen sets them)
//   destroy                   the route set for it (the shell stops the game and saves the
//                             settings), then the message loop ends
//
// The whole handling of a message is guarded: a program Exception (or any std::exception)
// thrown inside is passed to the failure handler and the message counts as handled, so no
// exception ever reaches Qt's event loop.
//
// GetMessagePos: MessagePos() is the global position carried by the stylus event being handled
// (kept for the messages sent while handling it), so simulated input behaves like a stylus.
//
// The Application lives on the stack of the program's start (or of a test) and makes itself
// the current one; windows find it with Current(). User-interface thread only, except Post().

#include <QEvent>
#include <QKeyCombination>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "core/Exceptions.h"
#include "gui/Messages.h"

namespace GuiPrimitives {

class Window;

class Application : public QObject {
public:
    using FailureHandler = std::function<void(const Exception&)>;
    using Route = std::function<void(WindowHandle target, WParam wParam, LParam lParam)>;

    // One entry of the accelerator table: the keys send this command to the root.
    struct Accelerator {
        QKeyCombination keys;
        int command;
    };

    // Needs the QApplication; becomes the current application.
    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    void SetActiveMenu(Window* menuBar);
    Window* ActiveMenu() const { return activeMenu_; }  // for the tests
    void SetRoot(Window* root);
    Window* Root() const { return root_; }
    void SetFailureHandler(FailureHandler handler);
    // Keys pressed anywhere in the program (no modal box open) become these commands.
    void SetAccelerators(std::vector<Accelerator> accelerators);
    // What the procedure does with a message that belongs to no window of the layer:
    // MouseMove, JokerCancelled, JokerChosen, ShowResults and Destroy. Replaces an earlier route.
    void SetRoute(int message, Route route);

    // The message loop; returns the exit code when the loop ends.
    int Run();

    // Runs `work` under the same failure guard as the window procedure: for work that reaches
    // the windows from outside a message (calls queued by the game thread).
    void RunGuarded(const std::function<void()>& work);

    // The window procedure. Returns 0 for every handled message.
    std::intptr_t WindowProc(WindowHandle handle, int message, WParam wParam, LParam lParam);
    // Sends a message at once (SendMessage).
    std::intptr_t Send(WindowHandle handle, int message, WParam wParam = 0, LParam lParam = 0);
    // Queues a message for the user-interface thread (PostMessage); any thread. A message for a
    // window whose widget is gone by then is dropped.
    void Post(WindowHandle handle, int message, WParam wParam = 0, LParam lParam = 0);

    // The global stylus position of the message being handled.
    QPoint MessagePos() const { return messagePos_; }
    // A stylus event arrived at `global`: used by WindowWidget before it dispatches the event.
    void SetMessagePos(const QPoint& global) { messagePos_ = global; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr QEvent::Type kPostedMessage = QEvent::Type(QEvent::User + 0x7E4);

    struct PostedMessage {
        QPointer<QWidget> target;
        bool hasTarget = false;
        bool keepsPosition = false;
        QPoint position;
        int message = 0;
        WParam wParam = 0;
        LParam lParam = 0;
    };

    std::intptr_t Dispatch(WindowHandle handle, int message, WParam wParam, LParam lParam);
    Window* FindWindow(WindowHandle handle) const;
    void RunRoute(int message, WindowHandle handle, WParam wParam, LParam lParam);
    void ReportFailure(const Exception& failure);

    Window* root_ = nullptr;
    Window* activeMenu_ = nullptr;
    FailureHandler failureHandler_;
    std::vector<Accelerator> accelerators_;
    std::map<int, Route> routes_;
    QPoint messagePos_;
    std::mutex postedMutex_;
    std::deque<PostedMessage> posted_;
};

}  // namespace GuiPrimitives
