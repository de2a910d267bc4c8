#pragma once
// A player's session in the real program: the program run in this process through ProgramMain,
// as main() runs it, with the session played inside its message loop, as a player's input
// arrives.

#include <QSize>

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The size the window is given before each session from now on (the handheld's 480 x 640, or a
// desktop window's): the end-to-end tests play in both layouts. Empty: the size it came up at.
void SetSessionWindowSize(QSize size);

// The window sizes the sessions are played at, for the tests' parameters, and their names.
const std::vector<QSize>& SessionWindowSizes();
std::string SizeName(const ::testing::TestParamInfo<QSize>& info);

}  // namespace TestSupport
