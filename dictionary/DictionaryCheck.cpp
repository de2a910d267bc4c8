/*
 * Judges a dictionary file in two stages: first the header alone, whose counts must add up to the
 * file's size, then the decoded lines. The second stage remembers the last word and the number of
 * words of each length. The first fault found is the one reported.
 */
#include "dictionary/DictionaryCheck.h"

#include <array>

#include "dictionary/DictionaryFile.h"

namespace Tessarix {
namespace {

constexpr int kShortest = 2;
constexpr int kLongest = 25;

}  // namespace

std::optional<std::string> FindDictionaryDamage(std::string_view bytes, const LetterSet& letters) {
    if (bytes.size() < kDictionaryHeaderSize) return "it is shorter than its header";
    // Cheap and first: random bytes and text files promise a size they do not have.
    const DictionaryCounts counts =
        DecodeDictionaryFile(bytes.substr(0, kDictionaryHeaderSize), [](std::string_view) {});
    std::uintmax_t promised = kDictionaryHeaderSize;
    std::uintmax_t words = 0;
    for (int length = kShortest; length <= kLongest; ++length) {
        // Each word takes its letters and a line feed: one word of 2 letters and one of 3 promise
        // 48 + 3 + 4 = 55 bytes.
        promised += std::uintmax_t{counts[length]} * (length + 1);
        words += counts[length];
    }
    if (promised != bytes.size()) return "its size does not match its word counts";
    if (words == 0) return "it holds no words";

    std::array<int, kLongest + 1> found{};
    std::array<std::string_view, kLongest + 1> previous{};
    std::optional<std::string> damage;
    DecodeDictionaryFile(bytes, [&](std::string_view word) {
        // The decoder cannot be stopped half-way, so later lines are passed over to keep the first
        // reason.
        if (damage) return;
        if (word.size() < kShortest || word.size() > kLongest) {
            damage = "a line is no word of 2 to 25 letters";
            return;
        }
        for (const char c : word) {
            const int code = letters.LetterCode(c);
            if (code < 0 || code >= letters.Length()) {
                damage = "a word holds a character outside the game's alphabet";
                return;
            }
        }
        std::string_view& before = previous[word.size()];
        if (!before.empty() && word < before) {
            damage = "the words are not in order";
            return;
        }
        before = word;
        ++found[word.size()];
    });
    // The views point into the decoded text, which is gone: only the counts are used below.
    if (damage) return damage;
    for (int length = kShortest; length <= kLongest; ++length) {
        // A matching size does not settle this: words of 2 and 4 letters take 3 + 5 bytes, as much
        // as two words of 3 letters.
        if (found[length] != counts[length]) return "its word counts do not match its words";
    }
    return std::nullopt;
}

}  // namespace Tessarix
