#pragma once
// Dictionary files (english.dic, russian.dic):
//
//   offset 0   24 little-endian 16-bit word counts, for lengths 2 to 25 (not scrambled)
//   offset 48  the word list, one word per line ending in "\n", sorted by bytes within each
//              length, every byte (line feeds too) XORed with the key, cycling through its
//              five bytes from the first byte after the header.
//
// So a file of the two words AT and CAT starts 01 00 01 00 00 00 ... (48 bytes), followed by
// "AT\nCAT\n" XORed with "VloraVl".
//
// The game reads the files with DecodeDictionaryFile; makedict writes them with
// EncodeDictionaryFile. Both use the one key below.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessarix {

// The unscrambling key: five ASCII characters.
inline constexpr std::string_view kDictionaryKey = "Vlora";
inline constexpr std::size_t kDictionaryHeaderSize = 48;
inline constexpr std::size_t kMaxWordsOfOneLength = 0xFFFF;

// Index = word length; 0, 1 and any count the header lacks are 0.
using DictionaryCounts = std::array<std::uint16_t, 26>;

// XORs a word list with the key from its first byte on; applying it twice gives the text back.
std::string ScrambleWordList(std::string_view text);

// Never fails. A header cut short gives zero counts for the lengths it lacks. Every line that
// ends in a line feed goes to `line` in file order, without its line feed and whatever its
// length. A last line that the end of the file cuts off before its line feed is not passed on:
// the format requires the line feed, and such a line is most likely a word cut in half.
DictionaryCounts DecodeDictionaryFile(std::string_view bytes,
                                      const std::function<void(std::string_view)>& line);

struct DictionaryFileContents {
    DictionaryCounts counts{};
    std::vector<std::string> words;
};
// The same, collecting the lines.
DictionaryFileContents DecodeDictionaryFile(std::string_view bytes);

// Writes the words in the order given (they must be sorted within each length) with their
// counts in the header. Throws std::invalid_argument for a word outside 2 to 25 bytes or
// holding a line feed, and std::length_error when a length has more than 65535 words.
std::string EncodeDictionaryFile(const std::vector<std::string>& words);

}  // namespace Tessarix
