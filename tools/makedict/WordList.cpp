/*
 * Turns the text of a word list into sorted 8-bit words in the game's alphabet and counts the
 * entries it leaves out. BuildWordList cuts the text into lines and trims them, and NormalizeWord
 * converts one entry or refuses it. Length is tested only after that conversion, when one byte is
 * one letter; in UTF-8 a Cyrillic letter takes two.
 */
#include "makedict/WordList.h"

#include <algorithm>

#include "core/Cp1251.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace MakeDict {
namespace {

// Windows-1251 bytes.
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYo = 0xB8;
constexpr unsigned char kCapitalYe = 0xC5;
constexpr unsigned char kSmallA = 0xE0;  // а to я are 0xE0 to 0xFF, А to Я 0xC0 to 0xDF

char UpperCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 'a' + 'A');
    // The small letters lie 0x20 above the capitals, so 0xE0 becomes 0xC0 and 0xFF becomes 0xDF. Ё
    // and ё lie outside both runs and need the next test.
    if (byte >= kSmallA) return static_cast<char>(byte - 0x20);
    if (byte == kCapitalYo || byte == kSmallYo) return static_cast<char>(kCapitalYe);
    return c;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The < of std::string compares bytes as unsigned, so Cyrillic capitals (0xC0 and up) sort after
// Latin ones even where char is signed.
bool ByLengthThenBytes(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

std::optional<std::string> NormalizeWord(std::string_view utf8,
                                         const Tessarix::LetterSet& letters) {
    std::string word = Tessarix::Utf8ToCp1251(utf8);
    for (char& c : word) {
        c = UpperCase(c);
        const int code = letters.LetterCode(c);
        // One character outside the alphabet refuses the whole entry; nothing is dropped from
        // inside a word.
        if (code < 0 || code >= letters.Length()) return std::nullopt;  // the joker "*" too
    }
    return word;
}

WordList BuildWordList(std::string_view utf8Text, const Tessarix::LetterSet& letters) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8Text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        utf8Text.remove_prefix(kByteOrderMark.size());
    }

    WordList list;
    std::size_t start = 0;
    while (start < utf8Text.size()) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string_view::npos) end = utf8Text.size();
        const std::string_view entry = Trim(utf8Text.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;

        std::optional<std::string> word = NormalizeWord(entry, letters);
        if (!word) {
            ++list.otherLetters;
        } else if (word->size() < static_cast<std::size_t>(Tessarix::Dictionary::kShortestWord) ||
                   word->size() > static_cast<std::size_t>(Tessarix::Dictionary::kLongestWord)) {
            ++list.wrongLength;
        } else {
            list.words.push_back(std::move(*word));
        }
    }

    // std::unique removes only neighbouring repeats, so the sort has to come first. Words that
    // became equal through upper-casing or Ё written as Е meet here too.
    std::sort(list.words.begin(), list.words.end(), ByLengthThenBytes);
    const auto repeats = std::unique(list.words.begin(), list.words.end());
    // Counted before the erase, which invalidates the iterator. For three sorted words of which
    // two are equal, repeats points at the third place and the count is 1.
    list.duplicates = static_cast<std::size_t>(list.words.end() - repeats);
    list.words.erase(repeats, list.words.end());
    return list;
}

}  // namespace MakeDict
