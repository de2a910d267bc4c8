#pragma once
// The few things the program does without a window, for installers and scripts:
//
//   tessarix --register-install-dir DIR   stores DIR as the installation folder (InstallDir)
//   tessarix --version                    prints the version
//   tessarix --help                       prints this list
//
// Anything else starts the game.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Tessarix {

// The exit code when the arguments asked for one of the above, else nothing.
std::optional<int> HandleCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors);

}  // namespace Tessarix
