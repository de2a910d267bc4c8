#pragma once
// The command line of tessarix-play:
//
//   tessarix-play --folder DIR --table FILE.tbl --language english|russian
//                 --seats computer:LEVEL,computer:LEVEL [--seed N] [--bag 0|1|2] [--hand N]
//                 [--record OUT] [--games N] [--offensive-words avoid|allow]
//
// LEVEL is 1 to 4, top (kTopScoreLevel: always the highest score) or oneline
// (kOneLineExpertLevel), neither offered to players.
//
// A network game: one seat is "remote", the other program's. The host holds the game:
//   --seats computer:LEVEL,remote --listen ADDRESS:PORT     (or --relay BROKER:PORT)
// prints "code C" and "listening ADDRESS:PORT" (the port it got, for port 0) first; the guest
//   --seats remote,computer:LEVEL --connect ADDRESS:PORT --code C   (or --relay BROKER:PORT)
// joins it. The seats are listed in the game's order on both sides.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Play {

struct Arguments {
    std::string folder;  // the installation folder, ending with "/"
    std::string table;   // a table file's name in the folder
    std::string language;
    int levels[2] = {2, 2};  // of the first and the second player listed
    int remote = 0;          // the remote seat, 1 or 2; 0 for none
    std::string listen;      // ADDRESS:PORT, the host's, directly
    std::string connect;     // ADDRESS:PORT, the guest's, directly
    std::string relay;       // BROKER:PORT, either's, through the relay
    std::string code;        // the guest's pairing code
    std::optional<std::uint32_t> seed;
    int bag = 1;
    int hand = 7;
    std::string record;  // where the last game's record goes; empty for nowhere
    int games = 1;
    // Whether the computer leaves out the offensive-word list; unset: as settings.ini says.
    std::optional<bool> avoidOffensive;
};

// "ADDRESS:PORT" ("[ADDRESS]:PORT" for IPv6); throws ArgumentError.
void SplitAddress(const std::string& text, std::string& address, int& port);

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ArgumentError with what is wrong.
Arguments ParseArguments(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace Play
