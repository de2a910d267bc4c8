#pragma once
// The name a seat goes by on the screen. A computer seat's default name ("computer2", in Russian
// "компьютер2", and the first start's "2.computer") is shown in the interface language, so that
// a game begun in one language follows a switch to the other; any other name is shown as it was
// given. Texts are 8-bit.

#include <string>

namespace Tessarix {

class TextTable;

std::string ShownSeatName(const std::string& name, const TextTable& texts);
// A status bar caption "NAME : SCORE" with its name shown so.
std::string ShownCaption(const std::string& caption, const TextTable& texts);

}  // namespace Tessarix
