#pragma once
// One entry per reader of outside data. Each runs one input through the real reader, as a file
// when the reader takes a path, and checks what must hold of the result. It returns what went
// wrong, or an empty string. An exception other than the reader's own is a fault as well and is
// let through. The fuzzers (FuzzTarget.cpp) and the corpus replay test call the same entries.

#include <string>
#include <string_view>

namespace Tessarix::Fuzz {

// A board table file read by ReadBoardTable.
std::string BoardTable(std::string_view input);
// A dictionary file, decoded and loaded, then looked up, enumerated and extended.
std::string DictionaryFile(std::string_view input);
// settings.ini, parsed and loaded by Settings, saved and loaded again.
std::string SettingsFile(std::string_view input);
// A user word list: the first line is a word to add, the rest the file as found. The list is
// merged into a dictionary, edited and written back as the dictionary editor does, and appended
// to as a game does.
std::string UserWords(std::string_view input);
// A position file of tessarix-analyze with its rack: the first byte chooses the language (bit
// 1) and whether tiles of this turn are allowed (bit 0), the first line after it is the rack,
// the rest the position on a 5 x 5 board with a hole.
std::string PositionFile(std::string_view input);
// A game record: read, written and read back the same, then replayed on a 7 x 7 board where
// every two letters are a word; the replay either refuses with a message or keeps every tile.
std::string RecordFile(std::string_view input);
// A GCG file: read, its turns in the file's order and of the two seats; our own record in it
// written and read back the same; its turns replayed on a 15 x 15 board, or refused with the
// line named.
std::string GcgFile(std::string_view input);

}  // namespace Tessarix::Fuzz
