#pragma once
// The fuzz entry of the run launcher's command-line splitting (Qt, like the launcher): the input
// is taken as UTF-8 typed text. Returns what went wrong, or an empty string.

#include <string>
#include <string_view>

namespace Run::Fuzz {

std::string CommandLine(std::string_view input);

}  // namespace Run::Fuzz
