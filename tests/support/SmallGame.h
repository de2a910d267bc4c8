#pragma once
// What the tests that play whole games share: a small board, word lists made for the test and
// game options that deal the same every time.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "dictionary/DictionaryFile.h"
#include "game/Game.h"

namespace TestSupport {

// A 7 x 7 board: the star at (3, 3), a double word at (3, 4), a double letter at (2, 3).
inline const char* const kSmallTable =
    "7\n7\n"
    "1111111\n"
    "1111111\n"
    "1112111\n"
    "1116411\n"
    "1111111\n"
    "1111111\n"
    "1111111\n";

// Every word of two letters of an alphabet (8-bit), so that any two tiles side by side are a
// word.
inline std::vector<std::string> TwoLetterWords(const std::string& alphabet) {
    std::vector<std::string> words;
    for (const char a : alphabet) {
        for (const char b : alphabet)
            words.push_back({a, b});
    }
    return words;
}

// A dictionary file of `words` (8-bit) in any order, repeats allowed.
inline std::string DictionaryOf(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return Tessarix::EncodeDictionaryFile(words);
}

// No pause before the computer's move; the bag and the computer's exchange draw seeded with a
// fixed time, so that every game deals the same.
inline Tessarix::GameOptions SeededGameOptions() {
    Tessarix::GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.bagClock = [] { return 1234567u; };
    options.exchangeClock = [] { return 7654321u; };
    return options;
}

}  // namespace TestSupport
