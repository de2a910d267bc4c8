#pragma once
// The command line of tessarix-analyze:
//
//   tessarix-analyze --folder DIR --table FILE.tbl --language english|russian
//                    --position FILE|--cgp FILE [--rack LETTERS] [--level 1|2|3|4] [--all N]
//                    [--pool 0|1|2] [--first] [--check] [--write-cgp]
//                    [--interface english|russian] [--offensive-words avoid|allow]
//
// --cgp: instead of --position (the later of the two counts), the file's first line is the position
// in CGP (records/CgpPosition.h); its first rack is the rack unless --rack is given, and the first
// move is when its board is empty. --write-cgp prints the position (with the rack, and the CGP's
// other rack and scores) as one CGP line instead of a move.
// --all N (level 4 only): the N best moves by equity; --pool: the game's bag size, from which
// the expert reckons the tiles still in the bag (default 1). --offensive-words: whether the
// computer leaves out the offensive-word list beside the dictionary, as the game does by
// default (avoid).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Analyze {

struct Arguments {
    std::string folder;    // the installation folder, ending with "/"
    std::string table;     // a name in the folder, or a path
    std::string language;  // "english" or "russian"
    std::string position;  // the position file
    bool cgp = false;      // the position file holds one CGP line
    bool writeCgp = false;
    std::string rack;  // UTF-8 letters, "*" a joker
    int level = 2;
    int all = 0;  // 0: the move chosen only
    int pool = 1;
    bool first = false;
    bool check = false;
    std::string interface = "english";
    bool avoidOffensive = true;
};

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ArgumentError with what is wrong.
Arguments ParseArguments(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace Analyze
