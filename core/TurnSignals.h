#pragma once
// What a player's turn shares with the game controller: the stop request, set by the
// user-interface thread and polled by a waiting or searching turn, the event on which a
// human turn waits for the Done button, and whether a human turn is waiting on it now.

#include <atomic>

#include "core/ManualResetEvent.h"

namespace Tessarix {

struct TurnSignals {
    std::atomic<bool> stopRequested{false};
    ManualResetEvent moveReady;
    std::atomic<bool> awaitingMove{false};
};

}  // namespace Tessarix
