#pragma once
// The player's own word lists ("english.cus", "russian.cus"): plain text, one upper-case word
// per line in the game's 8-bit encoding, not scrambled, for example
//   ZAX
//   QOPH
// The dictionary editor writes them sorted; words added during a game are appended, so a file
// may be unsorted. A missing or unreadable file is an empty list, and a word that cannot be
// appended still counts for the current game; an append and a rewrite say whether, and why,
// they failed.

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Tessarix {

class Dictionary;

// A line longer than this is no word of any language (a game's words have at most 25 letters):
// it is skipped unread, so that a file of one huge line costs no more than reading it.
inline constexpr std::size_t kLongestUserLine = 255;

// The words of the file in file order, each line as it stands: the one reader of the lists, for
// the game and the dictionary editor alike. "\n", "\r\n" and a lone "\r" each end a line (the
// last one may lack its end); empty lines and lines over kLongestUserLine are skipped. A missing
// or unreadable file gives none.
std::vector<std::string> ReadUserWords(const std::string& path);

// Merges the words of the file (as ReadUserWords gives them) into the dictionary in one pass,
// in time proportional to the list; words outside 2 to 25 letters are not stored.
void LoadUserWords(Dictionary& dictionary, const std::string& path);

// Appends the word and a line feed, creating the file if needed. If the file's last line lacks
// its line feed, one is written first so that the last word stays whole. A word that is empty
// or holds a line break is not written. The words already there are never touched: a write that
// fails part-way (a full disk) is cut off again, leaving the file as it was. Returns false, with
// the system's reason in `error`, when the word could not be written.
bool AppendUserWord(const std::string& path, std::string_view word, std::error_code& error);
void AppendUserWord(const std::string& path, std::string_view word);

// Rewrites the whole list, as the dictionary editor does: the words one per line in the order
// given, through a temporary file beside the list that is then renamed over it, so that an
// interrupted write leaves the old list whole. Words that are empty or hold a line break are left
// out. Returns false when the list could not be replaced; it is then unchanged.
bool WriteUserWords(const std::string& path, const std::vector<std::string>& words);
// The same, setting `error` to the system's reason when the list could not be replaced.
bool WriteUserWords(const std::string& path, const std::vector<std::string>& words,
                    std::error_code& error);

}  // namespace Tessarix
