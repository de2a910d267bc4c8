#pragma once
// The name a board table file goes by on the screen: a shipped board by its name in the interface
// language ("Diamond.tbl" is "Diamond", in Russian "Ромб"), any other file by its file name
// without the ".tbl".

#include <string>

namespace Tessarix {

class TextTable;

// 8-bit, like the file name and the texts.
std::string TableDisplayName(const std::string& file, const TextTable& texts);

}  // namespace Tessarix
