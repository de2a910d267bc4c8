#pragma once
// tessarix-play's network games (Arguments.h): one computer seat here, the other the remote
// program's. Prints the usual "game" and "wins" lines once the game is over, and writes the
// record; returns the exit status, printing what went wrong on standard error.

#include "play/Arguments.h"

namespace Play {

int RunNetwork(const Arguments& arguments);

}  // namespace Play
