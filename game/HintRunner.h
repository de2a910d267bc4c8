#pragma once
// Runs the hint's search on a thread of its own, so that the window that asked stays responsive.
// One search at a time: a new one, Cancel and the destructor stop the one before (its result is
// dropped) and the destructor waits for its thread. The result is handed to `done` on the search's
// thread, with the ticket Start returned; the caller carries it to its own thread and keeps only
// the result of the latest ticket.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "game/HintList.h"

namespace Tessarix {

class HintRunner {
public:
    using Done = std::function<void(std::uint64_t ticket, std::vector<HintRow> rows)>;

    HintRunner() = default;
    ~HintRunner();
    HintRunner(const HintRunner&) = delete;
    HintRunner& operator=(const HintRunner&) = delete;

    // Stops and waits for the search before, then starts this one.
    std::uint64_t Start(HintPosition position, int count, Done done);
    // Asks the search to stop; `done` is not called for it. Does not wait.
    void Cancel();

private:
    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> stop_;
    std::uint64_t ticket_ = 0;
};

}  // namespace Tessarix
