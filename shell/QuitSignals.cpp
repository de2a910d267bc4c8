/*
 * Turns termination signals into an ordinary callback on the thread that runs the event loop. A
 * signal handler can interrupt code at nearly any point, so OnSignal keeps to write(), which is
 * allowed there, and the notifier does the rest. The socket pair and the previous handlers are
 * globals because a signal handler is given no object, so only one QuitSignals may exist at a
 * time.
 */
#include "shell/QuitSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <array>

namespace Tessarix {
namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The socket pair: the handler writes into [0], the notifier reads [1].
int pairEnds[2] = {-1, -1};
struct sigaction previous[kSignals.size()];

void OnSignal(int) {
    const char byte = 1;
    // Nothing to do when the pipe is full: a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(pairEnds[0], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) : quit_(std::move(quit)) {
    // On failure notifier_ stays null and the signals keep their handlers; the destructor takes
    // the null as nothing to undo.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pairEnds) != 0) return;
    notifier_ = new QSocketNotifier(pairEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Empties the socket, so a burst of signals can end in one quit call. The socket is
        // non-blocking: once empty, read returns -1 and the loop stops.
        while (::read(pairEnds[1], bytes, sizeof bytes) > 0) {
        }
        if (quit_) quit_();
    });
    // Handlers go in last, when the socket and notifier are ready for a byte.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    // Handlers are put back before the sockets close, so a late signal cannot write to a closed or
    // reused descriptor.
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(pairEnds[0]);
    ::close(pairEnds[1]);
    pairEnds[0] = pairEnds[1] = -1;
}

}  // namespace Tessarix
