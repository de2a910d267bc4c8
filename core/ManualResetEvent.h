#pragma once
// An event that stays signalled until it is reset, like the handheld's manual-reset events:
// Set wakes every waiter and lets later waits pass at once; Reset makes waits block again.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Tessarix {

class ManualResetEvent {
public:
    void Set() {
        {
            std::lock_guard lock(mutex_);
            signalled_ = true;
        }
        changed_.notify_all();
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        signalled_ = false;
    }
    bool IsSet() const {
        std::lock_guard lock(mutex_);
        return signalled_;
    }
    void Wait() const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return signalled_; });
    }
    // True when the event was set within the time.
    template <class Rep, class Period>
    bool WaitFor(std::chrono::duration<Rep, Period> timeout) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [this] { return signalled_; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool signalled_ = false;
};

}  // namespace Tessarix
