// tessarix-replay: a game record played through the rules, and the position after one of its
// turns in tessarix-analyze's position format.
//
//   tessarix-replay --folder DIR RECORD [--turn K]
//
// K is the number of turns played: 0 the deal, the last turn when not given. Output, UTF-8:
//   . . C A T . .       one line per board row ("." empty or a hole, x a joker showing X)
//   rack A EIR*S        the first seat's rack, "*" a joker, "-" when empty
//   rack B ACDLNOU
//   bag 37
//   score 24 9
//   turn 5 of 41
// A bad argument or a record that does not replay: a message on standard error naming the line
// or the turn, and exit status 2.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "game/base/Cp1251.h"
#include "game/base/Exceptions.h"

namespace {

using namespace Tessarix;

constexpr int kDone = 0;
constexpr int kRefused = 2;
const char* const kUsage =
    "usage: tessarix-replay --folder DIR RECORD [--turn K]\n"
    "  replays a game record and prints the position after K turns (0 the deal; the last\n"
    "  turn by default)\n";

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string folder;
    std::string record;
    std::optional<int> turn;
};

Arguments Parse(const std::vector<std::string>& arguments) {
    Arguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool valued = option == "--folder" || option == "--turn";
        if (valued && i + 1 >= arguments.size()) throw ArgumentError(option + " needs a value");
        if (option == "--folder") {
            parsed.folder = arguments[++i];
        } else if (option == "--turn") {
            const std::string& text = arguments[++i];
            if (text.empty() || text.size() > 7 ||
                text.find_first_not_of("0123456789") != std::string::npos) {
                throw ArgumentError("--turn is a number of turns, not \"" + text + "\"");
            }
            parsed.turn = std::stoi(text);
        } else if (option.rfind("--", 0) == 0 || !parsed.record.empty()) {
            throw ArgumentError("unknown argument \"" + option + "\"");
        } else {
            parsed.record = option;
        }
    }
    if (parsed.folder.empty()) throw ArgumentError("--folder is missing");
    if (parsed.record.empty()) throw ArgumentError("the record is missing");
    if (parsed.folder.back() != '/') parsed.folder += '/';
    return parsed;
}

std::string Tiles(const std::vector<int>& rack, const LetterSet& letters) {
    std::string text;
    for (const int code : rack) {
        if (code >= 0) text += letters.ShownLetter(code);
    }
    return text.empty() ? "-" : Cp1251ToUtf8(text);
}

void Print(const RestoredGame& game, int turns) {
    const LetterSet& letters = game.record.Letters();
    const BoardGrid& board = game.position.board;
    for (unsigned row = 0; row < board.Rows(); ++row) {
        std::string line;
        for (unsigned column = 0; column < board.Columns(); ++column) {
            if (column > 0) line += ' ';
            const int value = board.Cell(row, column);
            if (value == EmptyCell) {
                line += '.';
                continue;
            }
            char letter = letters.ShownLetter(CellLetter(value));
            // Small letters: ASCII and Windows-1251 capitals are 0x20 below them.
            if (IsJokerState(StateOf(value))) letter = static_cast<char>(letter + 0x20);
            line += letter;
        }
        std::cout << Cp1251ToUtf8(line) << '\n';
    }
    std::cout << "rack A " << Tiles(game.position.racks[0], letters) << '\n'
              << "rack B " << Tiles(game.position.racks[1], letters) << '\n'
              << "bag " << game.bag->Tiles().size() << '\n'
              << "score " << game.position.scores[0] << ' ' << game.position.scores[1] << '\n'
              << "turn " << game.position.turn << " of " << turns << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    std::string record;
    try {
        const Arguments arguments = Parse(std::vector<std::string>(argv + 1, argv + argc));
        record = arguments.record;
        GameRecord read = ReadRecordFile(arguments.record);
        const int turns = static_cast<int>(read.turns.size());
        const int turn = arguments.turn.value_or(turns);
        if (turn > turns) {
            throw ERecord("turn " + std::to_string(turn) + ": the record has only " +
                          std::to_string(turns) + " turns");
        }
        Print(RestoreRecord(std::move(read), arguments.folder, turn), turns);
        return kDone;
    } catch (const ArgumentError& error) {
        std::cerr << "tessarix-replay: " << error.what() << '\n' << kUsage;
    } catch (const Exception& error) {
        std::cerr << "tessarix-replay: " << record << ": " << Cp1251ToUtf8(error.Message()) << '\n';
    }
    return kRefused;
}
