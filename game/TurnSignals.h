#pragma once
// What a player's turn shares with the game controller: the stop request, set by the
// user-interface thread and polled by a waiting or searching turn, and the event on which a
// human turn waits for the Done button.

#include <atomic>

#include "game/ManualResetEvent.h"

namespace Tessarix {

struct TurnSignals {
    std::atomic<bool> stopRequested{false};
    ManualResetEvent moveReady;
};

}  // namespace Tessarix
