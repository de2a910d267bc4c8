/*
 * On the user-interface thread a box goes straight to the service. From another thread the request
 * becomes a shared PendingBox, a posted event wakes the courier on the user-interface thread, and
 * the caller sleeps until the user or CancelWaiting answers. The two lists share gQueueMutex,
 * while each box guards its answer with its own mutex.
 */
#include "gui/MessageBoxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "gui/HandOver.h"
#include "gui/QtMessageBoxService.h"

namespace GuiPrimitives {
namespace {

// A box asked for by another thread: answered once, by the user or by CancelWaiting().
class PendingBox {
public:
    // The request's owner stays null here; the real one is held in a QPointer, because the widget
    // may be destroyed while the box is queued. Request() reads it just before showing and then
    // gets null.
    PendingBox(WindowHandle owner, const QString& text, const QString& caption, unsigned style)
        : owner_(owner), request_{nullptr, text, caption, style, QRect()} {}

    void Answer(int answer) {
        {
            std::lock_guard lock(mutex_);
            // The first answer stands: a button pressed after a cancel changes nothing.
            if (answer_) return;
            answer_ = answer;
        }
        answered_.notify_all();
    }
    bool IsAnswered() const {
        std::lock_guard lock(mutex_);
        return answer_.has_value();
    }
    int Wait() {
        std::unique_lock lock(mutex_);
        // The condition also covers an answer given before the wait began, and spurious wake-ups.
        answered_.wait(lock, [this] { return answer_.has_value(); });
        return *answer_;
    }
    // On the user-interface thread.
    MessageBoxRequest Request() const {
        MessageBoxRequest request = request_;
        request.owner = owner_.data();
        return request;
    }

private:
    QPointer<QWidget> owner_;
    MessageBoxRequest request_;
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::optional<int> answer_;
};

std::mutex gQueueMutex;
std::vector<std::shared_ptr<PendingBox>> gWaiting;  // asked for, not answered yet
std::vector<std::shared_ptr<PendingBox>> gToShow;   // not shown yet

// Lives on the user-interface thread and shows the queued boxes there. The requests travel
// through the queue above, under its lock; the posted event only says that there is one.
class BoxCourier : public QObject {
public:
    static constexpr QEvent::Type kDeliver = QEvent::Type(QEvent::User + 0x7E5);

    bool event(QEvent* event) override {
        HandOver::Acquire(this);
        if (event->type() != kDeliver) return QObject::event(event);
        std::shared_ptr<PendingBox> box;
        {
            // Each event takes at most one box, oldest first. The lock ends before the box is
            // shown, since holding it through a modal box would block CancelWaiting and other
            // callers.
            std::lock_guard lock(gQueueMutex);
            if (gToShow.empty()) return true;
            box = gToShow.front();
            gToShow.erase(gToShow.begin());
        }
        // A box cancelled while still queued is never shown. One cancelled while open has its
        // later result dropped by Answer().
        if (!box->IsAnswered()) box->Answer(MessageBoxes::Service().Ask(box->Request()));
        return true;
    }
};

BoxCourier& Courier() {
    static BoxCourier* courier = [] {
        auto* created = new BoxCourier;
        // The first caller may be another thread; an object can only be moved away by the thread
        // it lives in, so its creator does it at once.
        created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return *courier;
}

std::unique_ptr<MessageBoxService>& ServiceSlot() {
    static std::unique_ptr<MessageBoxService> service;
    return service;
}

bool OnUserInterfaceThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    // Without an application there is no event loop to deliver a queued box, so the call goes
    // directly to the service.
    return !application || QThread::currentThread() == application->thread();
}

}  // namespace

int MessageBoxes::Show(WindowHandle owner, const QString& text, const QString& caption,
                       unsigned style, const QRect& keepClear) {
    return Service().Ask(MessageBoxRequest{owner, text, caption, style, keepClear});
}

int MessageBoxes::ShowAndWait(WindowHandle owner, const QString& text, const QString& caption,
                              unsigned style) {
    if (OnUserInterfaceThread()) return Show(owner, text, caption, style);
    auto box = std::make_shared<PendingBox>(owner, text, caption, style);
    {
        // Queued before the event is posted: the courier may run at once, and if it found the list
        // empty this caller would be left waiting.
        std::lock_guard lock(gQueueMutex);
        gWaiting.push_back(box);
        gToShow.push_back(box);
    }
    auto* deliver = new QEvent(BoxCourier::kDeliver);
    HandOver::Release(&Courier());
    HandOver::Release(HandOver::AnyPostedEvent());
    QCoreApplication::postEvent(&Courier(), deliver);
    const int answer = box->Wait();
    // The caller takes its own box off the list, whoever answered it.
    std::lock_guard lock(gQueueMutex);
    gWaiting.erase(std::remove(gWaiting.begin(), gWaiting.end(), box), gWaiting.end());
    return answer;
}

void MessageBoxes::CancelWaiting() {
    std::vector<std::shared_ptr<PendingBox>> waiting;
    {
        std::lock_guard lock(gQueueMutex);
        // Copied so that the boxes are answered without holding the queue lock; the copies also
        // keep them alive meanwhile.
        waiting = gWaiting;
    }
    for (const auto& box : waiting)
        box->Answer(AnswerCancel);
    // Closed after the waiting callers have their answer, so what the closing boxes return comes
    // too late to matter to them.
    Service().CloseOpenBoxes();
}

void MessageBoxes::SetService(std::unique_ptr<MessageBoxService> service) {
    ServiceSlot() = std::move(service);
}

MessageBoxService& MessageBoxes::Service() {
    auto& slot = ServiceSlot();
    if (!slot) slot = std::make_unique<QtMessageBoxService>();
    return *slot;
}

}  // namespace GuiPrimitives
