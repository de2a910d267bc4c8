#pragma once
// A dictionary file as a hand-made or damaged one could be: any header counts over any
// unscrambled text, for tests that feed the readers what the writer never makes.

#include <map>
#include <string>
#include <string_view>

#include "dictionary/DictionaryFile.h"

namespace Tessarix {

inline std::string RawDictionaryFile(const std::map<int, int>& counts, std::string_view text) {
    std::string header(kDictionaryHeaderSize, '\0');
    for (const auto& [length, count] : counts) {
        header[(length - 2) * 2] = static_cast<char>(count & 0xFF);
        header[(length - 2) * 2 + 1] = static_cast<char>((count >> 8) & 0xFF);
    }
    return header + ScrambleWordList(text);
}

}  // namespace Tessarix
