#pragma once
// Turns a plain UTF-8 word list into the words of a dictionary file: upper-cased, Ё written as
// Е, only the letters of the game alphabet, 2 to 25 letters, sorted by length and then by
// bytes, without duplicates.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessarix {
class LetterSet;
}

namespace MakeDict {

// The game's 8-bit upper-case form of one entry, or nothing when it holds a character outside
// the alphabet (after upper-casing and Ё -> Е). Length is not checked here.
std::optional<std::string> NormalizeWord(std::string_view utf8, const Tessarix::LetterSet& letters);

struct WordList {
    std::vector<std::string> words;  // sorted by length, then bytes; no duplicates
    std::size_t otherLetters = 0;    // entries skipped for a character outside the alphabet
    std::size_t wrongLength = 0;     // entries skipped for a length outside 2 to 25
    std::size_t duplicates = 0;      // entries dropped as repeats of a word already taken
};

// Reads one entry per line ("\n" or "\r\n"); blanks around an entry, empty lines and a UTF-8
// byte order mark are ignored.
WordList BuildWordList(std::string_view utf8Text, const Tessarix::LetterSet& letters);

}  // namespace MakeDict
