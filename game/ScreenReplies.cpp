/*
 * Passes one integer per ticket from an answering thread to a waiting one: Open must come before
 * the request is posted, because Answer drops a ticket that is not in open_, and Wait removes the
 * entry when it returns.
 */
#include "game/ScreenReplies.h"

namespace Tessarix {

ScreenReplies::Ticket ScreenReplies::Open() {
    std::lock_guard lock(mutex_);
    const Ticket ticket = next_++;
    open_.emplace(ticket, std::nullopt);
    return ticket;
}

void ScreenReplies::Answer(Ticket ticket, int value) {
    {
        std::lock_guard lock(mutex_);
        const auto found = open_.find(ticket);
        if (found == open_.end()) return;
        found->second = value;
    }
    changed_.notify_all();
}

std::optional<int> ScreenReplies::Wait(Ticket ticket) {
    std::unique_lock lock(mutex_);
    const auto found = open_.find(ticket);
    if (found == open_.end()) return std::nullopt;
    // The lock is released while sleeping, but inserting or erasing other tickets leaves this map
    // iterator valid.
    changed_.wait(lock, [&] { return abandoned_ || found->second.has_value(); });
    // An answer that arrived before the stop still counts.
    const std::optional<int> answer = found->second;
    open_.erase(found);
    return answer;
}

void ScreenReplies::Abandon() {
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_all();
}

void ScreenReplies::Resume() {
    std::lock_guard lock(mutex_);
    abandoned_ = false;
}

bool ScreenReplies::IsAbandoned() const {
    std::lock_guard lock(mutex_);
    return abandoned_;
}

}  // namespace Tessarix
