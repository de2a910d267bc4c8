#pragma once
// The dictionary editor's view of a user word list ("english.cus", "russian.cus"): every line
// that is not empty, as it stands, for example
//   QOPH
//   ZAX
// and the rewrite of the whole list, one word and a line feed each, in the order given.

#include <string>
#include <vector>

namespace Tessarix {

// The words of the file in file order; a file that cannot be opened gives none. A line feed
// ends a line; a carriage return before it is dropped, so a list edited elsewhere reads alike.
std::vector<std::string> ReadWordList(const std::string& path);

// Writes the list through a temporary file beside it, renamed over the old one at the end, so
// that the old list stays whole when anything fails. Returns false when it could not.
bool WriteWordList(const std::string& path, const std::vector<std::string>& words);

}  // namespace Tessarix
