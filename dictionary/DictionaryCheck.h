#pragma once
// What can be checked of a dictionary file before a game relies on it (format in
// DictionaryFile.h): a whole header; a size that is exactly what the header's counts promise;
// every line a word of 2 to 25 letters of the game language, the counts matching the words of
// each length; the words of each length in ascending byte order (twins allowed). An empty file,
// random bytes, a plain text file or the other language's file all fail one of these.

#include <optional>
#include <string>
#include <string_view>

#include "core/LetterSet.h"

namespace Tessarix {

// Why the file is damaged, in a few English words; nothing when it is sound.
std::optional<std::string> FindDictionaryDamage(std::string_view bytes, const LetterSet& letters);

}  // namespace Tessarix
