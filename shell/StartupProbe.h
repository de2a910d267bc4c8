#pragma once
// The start-up probe, for bench/StartupBench: with TESSARIX_STARTUP_PROBE set (to anything but
// empty), the program times its own start and ends. It writes one line per event to standard
// error, the time being the steady clock in nanoseconds (CLOCK_MONOTONIC, shared by every
// process of the machine, so a parent can subtract the time at which it started the program):
//
//   tessarix-probe shown 81234567890        the main window's first painting
//   tessarix-probe play 81240011223         the settings sheet's Play pressed
//   tessarix-probe human-turn 81690044556   the first human turn takes input
//
// After "shown" the probe does what a player does for a first game: New game, then Play with
// the settings as they are. After "human-turn" it ends the program as Exit does. Without the
// variable nothing of this happens.

#include "shell/Startup.h"

namespace Tessarix {

// The probe's hook when TESSARIX_STARTUP_PROBE is set, else none.
ShownHook StartupProbeFromEnvironment();

}  // namespace Tessarix
