/*
 * Turns the argument list into an Arguments record in a single left-to-right pass, then judges the
 * record as a whole. Options that take a value fetch it through one shared helper, which moves the
 * loop's index forward, and each value is checked as it is read. Requirements that concern several
 * options wait until the loop is over, so the order of the options does not matter. The first
 * problem found ends the parse with an ArgumentError, which main prints above kUsage.
 */
#include "analyze/Arguments.h"

namespace Analyze {

const char* const kUsage =
    "usage: tessarix-analyze --folder DIR --table FILE.tbl --language english|russian\n"
    "                        --position FILE|--cgp FILE [--rack LETTERS] [--level 1|2|3|4]\n"
    "                        [--all N] [--pool 0|1|2] [--first] [--check] [--write-cgp]\n"
    "                        [--interface english|russian] [--offensive-words avoid|allow]\n"
    "  prints the move the computer would play with the rack (\"*\" a joker), or with --check\n"
    "  judges the tiles of this turn marked in the position (X+ a tile, x+ a joker, X! a letter\n"
    "  laid on a board joker); --all N (level 4) lists the N best moves by equity; --cgp reads\n"
    "  the position as one CGP line (its first rack is the rack); --write-cgp prints the\n"
    "  position as one CGP line; --offensive-words allow lets the computer play the\n"
    "  offensive-word list (default avoid)\n";

Arguments ParseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    bool seen[4] = {};
    // Takes `i` by reference and moves it onto the value, so the loop's own ++i then lands on the
    // next option: with an option at 2 the value is 3 and the loop goes on at 4.
    auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size()) throw ArgumentError(arguments[i] + " needs a value");
        return arguments[++i];
    };
    // Shared by --language and --interface, hence the option's name for the message. Run treats
    // every language other than "english" as Russian, so a misspelt name has to be stopped here.
    auto language = [](const std::string& option, const std::string& name) {
        if (name != "english" && name != "russian") {
            throw ArgumentError(option + " is english or russian, not \"" + name + "\"");
        }
        return name;
    };
    // Tells a missing --rack from one given as an empty string, which parsed.rack alone cannot.
    bool rackGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--folder") {
            parsed.folder = value(i);
            seen[0] = true;
        } else if (option == "--table") {
            parsed.table = value(i);
            seen[1] = true;
        } else if (option == "--language") {
            parsed.language = language(option, value(i));
            seen[2] = true;
        } else if (option == "--position" || option == "--cgp") {
            // Path and format are set together, so when both options appear the later one wins
            // entirely and no path is read in the other's format.
            parsed.position = value(i);
            parsed.cgp = option == "--cgp";
            seen[3] = true;
        } else if (option == "--write-cgp") {
            parsed.writeCgp = true;
        } else if (option == "--rack") {
            parsed.rack = value(i);
            rackGiven = true;
        } else if (option == "--level") {
            const std::string& level = value(i);
            if (level != "1" && level != "2" && level != "3" && level != "4") {
                throw ArgumentError("--level is 1, 2, 3 or 4, not \"" + level + "\"");
            }
            parsed.level = level[0] - '0';
        } else if (option == "--all") {
            const std::string& count = value(i);
            // The order matters: length and digits are tested before std::stoi, which therefore
            // cannot throw or overflow. "0" fails the last test, "10000" the length, and "0012"
            // passes as 12.
            if (count.empty() || count.size() > 4 ||
                count.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(count) < 1) {
                throw ArgumentError("--all is a number from 1 to 9999, not \"" + count + "\"");
            }
            parsed.all = std::stoi(count);
        } else if (option == "--pool") {
            const std::string& pool = value(i);
            if (pool != "0" && pool != "1" && pool != "2") {
                throw ArgumentError("--pool is 0, 1 or 2, not \"" + pool + "\"");
            }
            parsed.pool = pool[0] - '0';
        } else if (option == "--first") {
            parsed.first = true;
        } else if (option == "--check") {
            parsed.check = true;
        } else if (option == "--interface") {
            parsed.interface = language(option, value(i));
        } else if (option == "--offensive-words") {
            const std::string& choice = value(i);
            if (choice != "avoid" && choice != "allow") {
                throw ArgumentError("--offensive-words is avoid or allow, not \"" + choice + "\"");
            }
            parsed.avoidOffensive = choice == "avoid";
        } else {
            throw ArgumentError("unknown argument \"" + option + "\"");
        }
    }
    // In the order of the indexes of `seen`; the first one missing is reported.
    const char* names[] = {"--folder", "--table", "--language", "--position or --cgp"};
    for (int i = 0; i < 4; ++i) {
        if (!seen[i]) throw ArgumentError(std::string(names[i]) + " is missing");
    }
    // 0 can only mean that --all was not given, since the loop refuses it as a value.
    if (parsed.all > 0 && parsed.level != 4) throw ArgumentError("--all needs --level 4");
    if (parsed.cgp && parsed.check) throw ArgumentError("--check needs --position");
    if (parsed.writeCgp && parsed.check) {
        throw ArgumentError("--write-cgp and --check exclude each other");
    }
    // --write-cgp with --position still needs a rack, because Run writes it into the line.
    if (!parsed.check && !rackGiven && !parsed.cgp) {
        throw ArgumentError("--rack is missing (or give --check)");
    }
    // Run joins file names by plain concatenation, so "data" becomes "data/". An empty folder
    // stays empty, as a lone "/" would point to the root.
    if (!parsed.folder.empty() && parsed.folder.back() != '/') parsed.folder += '/';
    return parsed;
}

}  // namespace Analyze
