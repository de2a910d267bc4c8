#pragma once
// A player's session in the real program: the program run in this process through ProgramMain,
// as main() runs it, with the session played inside its message loop, as a player's input
// arrives.

#include <functional>

#include "StylusPlayer.h"
#include "shell/UserInterface.h"

namespace TestSupport {

using Session = std::function<void(Tessarix::UserInterface&, StylusPlayer&)>;

// Runs the program without arguments and plays `session`. The session starts from the program's
// own loop, never from inside another one: a box the program put up at start runs a loop of its
// own, and a session started there would hold the box's answer from the game until it ended (the
// player answers such a box meanwhile). When the session returns, or a failed check leaves it
// early, a list left open closes and Ctrl+Q ends the program; a program that stays fails the test
// instead of hanging it. Returns the program's status; `ran` tells whether the session started.
int RunSession(const Session& session, bool& ran);

}  // namespace TestSupport
