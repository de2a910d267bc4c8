/*
 * Turns the command line into an Arguments value, or throws ArgumentError at the first thing
 * wrong. ParseArguments walks the list once, storing each option's value, and leaves the rules
 * that join several options until after the loop, so options may come in any order. Number,
 * SeatLevel and SplitAddress check single values and quote the refused text in their message. A
 * remote seat is stored as level 0, and its presence decides whether network options are required
 * or refused.
 */
#include "play/Arguments.h"

#include <charconv>

#include "ai/ComputerPlayer.h"

namespace Play {

// The extern declaration in the header gives this constant pointer external linkage; without it
// the definition would be local to this file.
const char* const kUsage =
    "usage: tessarix-play --folder DIR --table FILE.tbl --language english|russian\n"
    "                     --seats computer:LEVEL,computer:LEVEL [--seed N] [--bag 0|1|2]\n"
    "                     [--hand N] [--record OUT] [--games N]\n"
    "                     [--offensive-words avoid|allow]\n"
    "       tessarix-play ... --seats computer:LEVEL,remote --listen ADDRESS:PORT | --relay B:P\n"
    "       tessarix-play ... --seats remote,computer:LEVEL --connect ADDRESS:PORT --code C\n"
    "                     | --relay B:P --code C\n"
    "  plays whole games of the computer against itself; prints \"game N SCORE_A SCORE_B TURNS\"\n"
    "  for each game (A and B the players as listed, who swap seats every other game) and\n"
    "  \"wins A B draws D\" at the end; writes the last game's record to OUT. LEVEL is 1 to 4,\n"
    "  or top: always the highest score, or oneline: the expert with moves of one line only, as\n"
    "  it played before it knew other moves, or twopart: the expert with moves of two one-line\n"
    "  parts but no crossing moves and no end game search, for measuring the levels against;\n"
    "  --offensive-words:\n"
    "  whether the computer leaves out the offensive-word list (default: as settings.ini says)\n";

namespace {

// Reads a whole decimal number within low to high, both included. std::from_chars skips no blanks
// and takes no plus sign, and it reports empty or overflowing text as an error; the test of end
// refuses trailing characters, as in "12x".
long long Number(const std::string& option, const std::string& text, long long low,
                 long long high) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw ArgumentError(option + " is a number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

int SeatLevel(const std::string& seat) {
    // 0 marks the remote seat for ParseArguments, so no computer level may be 0: "computer:0" is
    // refused by the range below, and the constants of the named levels have to differ from 0 as
    // well.
    if (seat == "remote") return 0;
    const std::string prefix = "computer:";
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    if (seat.rfind(prefix, 0) != 0) {
        throw ArgumentError("a seat is computer:LEVEL or remote, not \"" + seat + "\"");
    }
    // "top" (always the highest score) is for measuring the levels against.
    if (seat.substr(prefix.size()) == "top") return Tessarix::kTopScoreLevel;
    if (seat.substr(prefix.size()) == "oneline") return Tessarix::kOneLineExpertLevel;
    if (seat.substr(prefix.size()) == "twopart") return Tessarix::kTwoPartExpertLevel;
    return static_cast<int>(Number("a computer's level", seat.substr(prefix.size()), 1, 4));
}

}  // namespace

void SplitAddress(const std::string& text, std::string& address, int& port) {
    // The last colon separates the port, since an IPv6 address has colons of its own: "[::1]:80"
    // gives "::1" and 80. A colon in first place would leave the address empty and is refused.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        throw ArgumentError("an address is ADDRESS:PORT, not \"" + text + "\"");
    }
    address = text.substr(0, colon);
    if (address.size() > 2 && address.front() == '[' && address.back() == ']') {
        address = address.substr(1, address.size() - 2);
    }
    // address is already assigned when a bad port throws, so a caller that catches the error may
    // find it changed.
    port = static_cast<int>(Number("the port", text.substr(colon + 1), 0, 65535));
}

Arguments ParseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    bool seen[4] = {};
    // Moves i on to the value, and the loop's own ++i then passes it: with "--seed" at 0 and "7"
    // at 1, the next option is read at 2. The value is taken as it stands, even when it begins
    // with "--".
    auto value = [&](std::size_t& i) -> const std::string& {
        if (i + 1 >= arguments.size()) throw ArgumentError(arguments[i] + " needs a value");
        return arguments[++i];
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Refers to the element itself, so it still names the option after value(i) has moved i.
        const std::string& option = arguments[i];
        if (option == "--folder") {
            parsed.folder = value(i);
            seen[0] = true;
        } else if (option == "--table") {
            parsed.table = value(i);
            if (parsed.table.find('/') != std::string::npos) {
                throw ArgumentError("--table is a file name in the folder");
            }
            seen[1] = true;
        } else if (option == "--language") {
            parsed.language = value(i);
            if (parsed.language != "english" && parsed.language != "russian") {
                throw ArgumentError("--language is english or russian, not \"" + parsed.language +
                                    "\"");
            }
            seen[2] = true;
        } else if (option == "--seats") {
            const std::string& seats = value(i);
            // Splits at the first comma; a further one stays in the second seat's text, where
            // SeatLevel refuses it.
            const std::size_t comma = seats.find(',');
            if (comma == std::string::npos) throw ArgumentError("--seats names two seats: A,B");
            parsed.levels[0] = SeatLevel(seats.substr(0, comma));
            parsed.levels[1] = SeatLevel(seats.substr(comma + 1));
            if (parsed.levels[0] == 0 && parsed.levels[1] == 0) {
                throw ArgumentError("--seats names one remote seat at most");
            }
            // Counted from 1, unlike the index into levels, because 0 means no remote seat: levels
            // 3 and 0 give 2.
            parsed.remote = parsed.levels[0] == 0 ? 1 : parsed.levels[1] == 0 ? 2 : 0;
            seen[3] = true;
        } else if (option == "--seed") {
            // The upper limit is the largest 32-bit unsigned value, so the cast loses nothing.
            parsed.seed = static_cast<std::uint32_t>(Number(option, value(i), 0, 0xffffffffLL));
        } else if (option == "--bag") {
            parsed.bag = static_cast<int>(Number(option, value(i), 0, 2));
        } else if (option == "--hand") {
            parsed.hand = static_cast<int>(Number(option, value(i), 1, 25));
        } else if (option == "--record") {
            parsed.record = value(i);
        } else if (option == "--games") {
            parsed.games = static_cast<int>(Number(option, value(i), 1, 1000000));
        } else if (option == "--listen" || option == "--connect" || option == "--relay") {
            std::string address;
            int port = 0;
            // Called only to check the form; the two parts are dropped and the text is stored
            // whole. By the assignment below, i already stands on the value, so arguments[i] is
            // the address while option still picks the field.
            SplitAddress(value(i), address, port);
            (option == "--listen"    ? parsed.listen
             : option == "--connect" ? parsed.connect
                                     : parsed.relay) = arguments[i];
        } else if (option == "--code") {
            parsed.code = value(i);
        } else if (option == "--offensive-words") {
            const std::string& choice = value(i);
            if (choice != "avoid" && choice != "allow") {
                throw ArgumentError("--offensive-words is avoid or allow, not \"" + choice + "\"");
            }
            // "allow" stores false, which is not the same as leaving the optional unset when the
            // option is absent.
            parsed.avoidOffensive = choice == "avoid";
        } else {
            throw ArgumentError("unknown argument \"" + option + "\"");
        }
    }
    // In the order of the slots of seen, so the message names the right option; a new required
    // option needs a place in both arrays and in the loop's limit.
    const char* names[] = {"--folder", "--table", "--language", "--seats"};
    for (int i = 0; i < 4; ++i) {
        if (!seen[i]) throw ArgumentError(std::string(names[i]) + " is missing");
    }
    // The test for empty comes first because back() is undefined on an empty string.
    if (!parsed.folder.empty() && parsed.folder.back() != '/') parsed.folder += '/';
    const bool guest = !parsed.code.empty();
    // Each comparison adds 0 or 1, giving the number of different network options used.
    const int ways = !parsed.listen.empty() + !parsed.connect.empty() + !parsed.relay.empty();
    if (parsed.remote == 0) {
        if (ways > 0 || guest) throw ArgumentError("a network option needs a remote seat");
    } else {
        if (parsed.games != 1) throw ArgumentError("a network game is one game");
        // Exactly one way to connect is allowed, and the code tells host from guest. --listen with
        // a code and --connect without one are refused; --relay passes either way, as host without
        // a code and as guest with one.
        if (ways != 1 || (guest && !parsed.listen.empty()) || (!guest && !parsed.connect.empty())) {
            throw ArgumentError(
                "a remote seat needs --listen (the host), --connect and --code (the guest), or "
                "--relay (with --code for the guest)");
        }
    }
    return parsed;
}

}  // namespace Play
