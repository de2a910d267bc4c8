#pragma once
// The program from main() on: the command-line options (CommandLine.h), then the QApplication,
// the one game controller and the start (Startup.h). The end-to-end tests run this same start
// in their own process and drive the program from `shown`.

#include "shell/Startup.h"

namespace Tessarix {

int ProgramMain(int argc, char** argv, const ShownHook& shown = {});

}  // namespace Tessarix
