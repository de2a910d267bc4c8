// tessarix-replay: a game record played through the rules, and the position after one of its
// turns in tessarix-analyze's position format.
//
//   tessarix-replay --folder DIR RECORD [--turn K]
//   tessarix-replay --folder DIR RECORD --export-gcg OUT
//   tessarix-replay --folder DIR --gcg FILE [--turn K]
//
// K is the number of turns played: 0 the deal, the last turn when not given. --export-gcg
// writes the record as GCG (records/GcgWriter.h) and prints nothing; --gcg replays a GCG file
// instead of a record: our own exactly, another program's on the folder's Classic.tbl. Output,
// UTF-8:
//   . . C A T . .       one line per board row ("." empty or a hole, x a joker showing X)
//   rack A EIR*S        the first seat's rack, "*" a joker, "-" when empty
//   rack B ACDLNOU
//   bag 37
//   score 24 9
//   turn 5 of 41
// and for another program's game, what its turn K is marked with and the file's totals when
// they differ from ours:
//   unknown QAT ZEK     words our dictionary lacks
//   beyond-bag Z        letters the board holds more of than our bag
//   file-score 30 9
// A bad argument or a record that does not replay: a message on standard error naming the line
// or the turn, and exit status 2.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "game/RecordFile.h"
#include "game/RecordRestore.h"
#include "records/GcgReader.h"
#include "records/GcgWriter.h"
#include "records/ImportedReplay.h"

namespace {

using namespace Tessarix;

constexpr int kDone = 0;
constexpr int kRefused = 2;
const char* const kUsage =
    "usage: tessarix-replay --folder DIR RECORD [--turn K]\n"
    "       tessarix-replay --folder DIR RECORD --export-gcg OUT\n"
    "       tessarix-replay --folder DIR --gcg FILE [--turn K]\n"
    "  replays a game record (or a GCG file) and prints the position after K turns (0 the\n"
    "  deal; the last turn by default), or writes the record as GCG\n";
// The board of another program's game.
const char* const kClassicTable = "Classic.tbl";

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string folder;
    std::string record;
    std::string gcg;
    std::string exportGcg;
    std::optional<int> turn;
};

Arguments Parse(const std::vector<std::string>& arguments) {
    Arguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool valued = option == "--folder" || option == "--turn" || option == "--gcg" ||
                            option == "--export-gcg";
        if (valued && i + 1 >= arguments.size()) throw ArgumentError(option + " needs a value");
        if (option == "--folder") {
            parsed.folder = arguments[++i];
        } else if (option == "--gcg") {
            parsed.gcg = arguments[++i];
        } else if (option == "--export-gcg") {
            parsed.exportGcg = arguments[++i];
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
    if (parsed.record.empty() == parsed.gcg.empty()) {
        throw ArgumentError("give a record or --gcg FILE");
    }
    if (!parsed.exportGcg.empty() && parsed.record.empty()) {
        throw ArgumentError("--export-gcg needs a record");
    }
    if (!parsed.exportGcg.empty() && parsed.turn) {
        throw ArgumentError("--export-gcg writes the whole game, without --turn");
    }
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

void PrintBoard(const BoardGrid& board, const LetterSet& letters) {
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
}

void Print(const RestoredGame& game, int turns) {
    const LetterSet& letters = game.record.Letters();
    PrintBoard(game.position.board, letters);
    std::cout << "rack A " << Tiles(game.position.racks[0], letters) << '\n'
              << "rack B " << Tiles(game.position.racks[1], letters) << '\n'
              << "bag " << game.bag->Tiles().size() << '\n'
              << "score " << game.position.scores[0] << ' ' << game.position.scores[1] << '\n'
              << "turn " << game.position.turn << " of " << turns << '\n';
}

std::string RackText(const std::string& rack) {
    return rack.empty() ? "-" : Cp1251ToUtf8(rack);
}

// The bag of another program's game is reckoned from ours: what neither the board nor the two
// racks hold.
int BagLeft(const ImportedPosition& position, const LetterSet& letters) {
    int left = 0;
    for (const int tiles : letters.TileCounts(1))
        left += tiles;
    for (unsigned row = 0; row < position.board.Rows(); ++row) {
        for (unsigned column = 0; column < position.board.Columns(); ++column)
            left -= position.board.IsEmpty(row, column) ? 0 : 1;
    }
    for (const std::string& rack : position.racks)
        left -= static_cast<int>(rack.size());
    return std::max(0, left);
}

void PrintImported(const ImportedPosition& position, const LetterSet& letters, int turns) {
    PrintBoard(position.board, letters);
    std::cout << "rack A " << RackText(position.racks[0]) << '\n'
              << "rack B " << RackText(position.racks[1]) << '\n'
              << "bag " << BagLeft(position, letters) << '\n'
              << "score " << position.ourTotals[0] << ' ' << position.ourTotals[1] << '\n'
              << "turn " << position.turn << " of " << turns << '\n';
    if (!position.unknownWords.empty()) {
        std::cout << "unknown";
        for (const std::string& word : position.unknownWords)
            std::cout << ' ' << Cp1251ToUtf8(word);
        std::cout << '\n';
    }
    if (!position.beyondBag.empty()) {
        std::cout << "beyond-bag " << Cp1251ToUtf8(position.beyondBag) << '\n';
    }
    if (position.fileTotals[0] != position.ourTotals[0] ||
        position.fileTotals[1] != position.ourTotals[1]) {
        std::cout << "file-score " << position.fileTotals[0] << ' ' << position.fileTotals[1]
                  << '\n';
    }
}

int CheckedTurn(const Arguments& arguments, int turns) {
    const int turn = arguments.turn.value_or(turns);
    if (turn > turns) {
        throw ERecord("turn " + std::to_string(turn) + ": the record has only " +
                      std::to_string(turns) + " turns");
    }
    return turn;
}

void ReplayGcg(const Arguments& arguments) {
    ImportedGame game = ReadGcgFile(arguments.gcg);
    if (game.record) {
        const int turns = static_cast<int>(game.record->turns.size());
        const int turn = CheckedTurn(arguments, turns);
        Print(RestoreRecord(std::move(*game.record), arguments.folder, turn), turns);
        return;
    }
    RecordSettings settings;
    settings.language = game.language;
    settings.table = kClassicTable;
    RecordFiles files = LoadRecordFiles(settings, arguments.folder);
    const int turns = static_cast<int>(game.turns.size());
    const int turn = CheckedTurn(arguments, turns);
    const std::vector<ImportedPosition> positions =
        ReplayImported(game, std::move(files.table), *files.dictionary);
    PrintImported(positions[static_cast<std::size_t>(turn)], LettersOf(game.language), turns);
}

void ExportGcg(const Arguments& arguments) {
    GameRecord record = ReadRecordFile(arguments.record);
    // Only a record that replays is written.
    const RecordSettings settings = record.settings;
    RestoreRecord(record, arguments.folder);
    if (!WriteGcgFile(arguments.exportGcg, record,
                      LoadRecordFiles(settings, arguments.folder).table)) {
        throw ERecord(arguments.exportGcg + " cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string record;
    try {
        const Arguments arguments = Parse(std::vector<std::string>(argv + 1, argv + argc));
        record = arguments.gcg.empty() ? arguments.record : arguments.gcg;
        if (!arguments.gcg.empty()) {
            ReplayGcg(arguments);
        } else if (!arguments.exportGcg.empty()) {
            ExportGcg(arguments);
        } else {
            GameRecord read = ReadRecordFile(arguments.record);
            const int turns = static_cast<int>(read.turns.size());
            const int turn = CheckedTurn(arguments, turns);
            Print(RestoreRecord(std::move(read), arguments.folder, turn), turns);
        }
        return kDone;
    } catch (const ArgumentError& error) {
        std::cerr << "tessarix-replay: " << error.what() << '\n' << kUsage;
    } catch (const Exception& error) {
        std::cerr << "tessarix-replay: " << record << ": " << Cp1251ToUtf8(error.Message()) << '\n';
    }
    return kRefused;
}
