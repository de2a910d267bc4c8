#pragma once
// The player's own word lists ("english.cus", "russian.cus"): plain text, one upper-case word
// per line in the game's 8-bit encoding, not scrambled, for example
//   ZAX
//   QOPH
// The dictionary editor writes them sorted; words added during a game are appended, so a file
// may be unsorted. Neither operation reports a failure: a missing or unreadable file is an
// empty list, and a word that cannot be appended still counts for the current game.

#include <string>
#include <string_view>

namespace Tessarix {

class Dictionary;

// Merges the words of the file into the dictionary. Lines may end in "\n" or "\r\n" (the last
// one may lack its end); empty lines are skipped, and lines outside 2 to 25 letters are not
// stored.
void LoadUserWords(Dictionary& dictionary, const std::string& path);

// Appends the word and a line feed, creating the file if needed. If the file's last line lacks
// its line feed, one is written first so that the last word stays whole. A word that is empty
// or holds a line break is not written.
void AppendUserWord(const std::string& path, std::string_view word);

}  // namespace Tessarix
