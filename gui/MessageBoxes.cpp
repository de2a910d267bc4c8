#include "gui/MessageBoxes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "gui/QtMessageBoxService.h"

namespace GuiPrimitives {
namespace {

// A box asked for by another thread: answered once, by the user or by CancelWaiting().
class PendingAnswer {
public:
    void Answer(int answer) {
        {
            std::lock_guard lock(mutex_);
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
        answered_.wait(lock, [this] { return answer_.has_value(); });
        return *answer_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::optional<int> answer_;
};

std::unique_ptr<MessageBoxService>& ServiceSlot() {
    static std::unique_ptr<MessageBoxService> service;
    return service;
}

std::mutex gPendingMutex;
std::vector<std::shared_ptr<PendingAnswer>> gPending;

bool OnUserInterfaceThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

}  // namespace

int MessageBoxes::Show(WindowHandle owner, const QString& text, const QString& caption,
                       unsigned style) {
    return Service().Ask(MessageBoxRequest{owner, text, caption, style});
}

int MessageBoxes::ShowAndWait(WindowHandle owner, const QString& text, const QString& caption,
                              unsigned style) {
    if (OnUserInterfaceThread()) return Show(owner, text, caption, style);
    auto pending = std::make_shared<PendingAnswer>();
    {
        std::lock_guard lock(gPendingMutex);
        gPending.push_back(pending);
    }
    QPointer<QWidget> target(owner);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [pending, target, text, caption, style] {
            if (pending->IsAnswered()) return;
            pending->Answer(Show(target.data(), text, caption, style));
        },
        Qt::QueuedConnection);
    const int answer = pending->Wait();
    std::lock_guard lock(gPendingMutex);
    gPending.erase(std::remove(gPending.begin(), gPending.end(), pending), gPending.end());
    return answer;
}

void MessageBoxes::CancelWaiting() {
    std::vector<std::shared_ptr<PendingAnswer>> pending;
    {
        std::lock_guard lock(gPendingMutex);
        pending = gPending;
    }
    for (const auto& waiting : pending)
        waiting->Answer(AnswerCancel);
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
