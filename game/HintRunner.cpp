#include "game/HintRunner.h"

#include <utility>

namespace Tessarix {

HintRunner::~HintRunner() {
    Cancel();
    if (thread_.joinable()) thread_.join();
}

std::uint64_t HintRunner::Start(HintPosition position, int count, Done done) {
    Cancel();
    // A stopped search ends at its next check of the flag; only reading the word index from its
    // cache file cannot be stopped.
    if (thread_.joinable()) thread_.join();
    stop_ = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t ticket = ++ticket_;
    thread_ = std::thread(
        [position = std::move(position), count, done = std::move(done), stop = stop_, ticket] {
            std::vector<HintRow> rows = RankHints(position, count, stop.get());
            if (!stop->load()) done(ticket, std::move(rows));
        });
    return ticket;
}

void HintRunner::Cancel() {
    if (stop_) stop_->store(true);
}

}  // namespace Tessarix
