#pragma once
// Answers that the user-interface thread hands back to the game thread, for the few screen-link
// calls that must wait for the screen (a message box's button, the winner board being shown).
//
//   game thread                         user-interface thread
//   t = Open(); post the request  --->  show the box ... Answer(t, button)
//   Wait(t) -> button
//
// A stop must never leave the game thread waiting for a user-interface thread that is itself
// waiting for the game thread to stop, so Abandon wakes every waiter with no answer and makes
// later waits return at once, until Resume arms the replies again for the next game.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace Tessarix {

class ScreenReplies {
public:
    using Ticket = std::uint64_t;

    // The ticket that the answer to the next request will carry.
    Ticket Open();
    // Hands over the answer to a ticket; ignored for a ticket that nobody waits for any more.
    void Answer(Ticket ticket, int value);
    // Waits for the ticket's answer (which may have come already); no answer when abandoned.
    std::optional<int> Wait(Ticket ticket);

    // Wakes every waiter without an answer; later waits return at once until Resume.
    void Abandon();
    void Resume();
    bool IsAbandoned() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Ticket next_ = 1;
    std::map<Ticket, std::optional<int>> open_;
    bool abandoned_ = false;
};

}  // namespace Tessarix
