#pragma once
// Dictionary files (english.dic, russian.dic):
//
//   offset 0   24 little-endian 16-bit word counts, for lengths 2 to 25 (not scrambled)
//   offset 48  the word list, one word per line ending in "\n", sorted by bytes within each
//              length, every byte (line feeds too) XORed with the key, cycling through its
//              five bytes from the first byte after the header.
//
// The game reads the files with DecodeDictionaryFile; makedict writes them with
// EncodeDictionaryFile. Both use the one key below.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tessarix {

// The unscrambling key: five ASCII characters.
inline constexpr std::string_view kDictionaryKey = "Vlora";

struct DictionaryFileContents {
    // Index = word length; 0, 1 and anything the header lacks are 0.
    std::array<std::uint16_t, 26> counts{};
    // The lines, unscrambled, without their line feeds; views into `text`.
    std::vector<std::string_view> words;
    std::string text;
};

// Never fails: a short header gives zero counts, and a last line cut off before its line feed
// is still read as a word.
DictionaryFileContents DecodeDictionaryFile(std::string_view bytes);
// Words must already be sorted within each length; the counts are taken from them.
std::string EncodeDictionaryFile(const std::vector<std::string>& words);

}  // namespace Tessarix
