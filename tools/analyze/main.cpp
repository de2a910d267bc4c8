// tessarix-analyze: what the computer would play in a position, or what the game says of a
// human move. See Arguments.h for the command line and PositionFile.h for the position file.
//
// Output, UTF-8, one item per line; rows and columns count from 0:
//   move 7 5 across QUIZ 42     then one line per tile laid:
//   place 7 6 U                 ("*" after the letter when a joker is laid)
//   exchange QX*                or: pass
// With --level 4 --all N, the N best moves by equity, each such block with "equity E" after the
// score (or after the exchanged letters, or after pass).
// With --check:
//   score 18                    or: error check MESSAGE, or: error word WORD
// A bad argument or file: a message on standard error and exit status 2.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "SharedData.h"
#include "ai/ComputerPlayer.h"
#include "ai/ExpertSearch.h"
#include "ai/LeaveValues.h"
#include "ai/OffensiveWords.h"
#include "analyze/Arguments.h"
#include "analyze/PositionFile.h"
#include "core/Board.h"
#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/GameRecord.h"
#include "game/MoveChecker.h"
#include "records/CgpPosition.h"
#include "settings/TextTable.h"

namespace {

using namespace Tessarix;

constexpr int kDone = 0;
constexpr int kRefused = 2;
// Far more than the position of any board takes; a device such as /dev/zero never ends.
constexpr std::size_t kLargestPosition = 1 << 20;

std::string ReadText(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, error)) {
        throw Analyze::PositionError("cannot be read");
    }
    std::string text(kLargestPosition + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kLargestPosition) {
        throw Analyze::PositionError("is larger than 1 MB, which no position is");
    }
    return text;
}

std::string Letter(const LetterSet& letters, int code) {
    return Cp1251ToUtf8(std::string(1, letters.ShownLetter(code)));
}

// The expert's leave values beside the dictionary, when there are any.
std::shared_ptr<const LeaveValues> Leaves(const Analyze::Arguments& arguments,
                                          const LetterSet& letters) {
    const std::string path = arguments.folder + arguments.language + ".leaves";
    if (!std::filesystem::exists(path)) return nullptr;
    return std::make_shared<const LeaveValues>(LeaveValues::Read(path, letters));
}

std::string Equity(double equity) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", equity);
    return text;
}

// The words the computer leaves out, as the arguments ask.
std::shared_ptr<const OffensiveWords> Avoided(const Analyze::Arguments& arguments,
                                              const Dictionary& dictionary) {
    return arguments.avoidOffensive ? OffensiveWords::Beside(dictionary.Path()) : nullptr;
}

void PrintExpertMoves(const Analyze::Arguments& arguments, const BoardGrid& grid,
                      Dictionary& dictionary, const LetterSet& letters) {
    const LetterCounts rack = CountLetters(Analyze::ReadRack(arguments.rack, letters), letters);
    const std::shared_ptr<const LeaveValues> leaves = Leaves(arguments, letters);
    ExpertSettings settings;
    settings.handSize = std::max(7, static_cast<int>(arguments.rack.size()));
    settings.pool = arguments.pool;
    settings.leaves = leaves.get();
    ExpertSearch search(grid, WordIndex::For(dictionary, letters, Avoided(arguments, dictionary)),
                        settings);
    for (const ExpertOption& option : search.Rank(rack, arguments.first, arguments.all)) {
        if (option.kind == ExpertOption::Kind::Pass) {
            std::cout << "pass equity " << Equity(option.equity) << '\n';
            continue;
        }
        if (option.kind == ExpertOption::Kind::Exchange) {
            std::cout << "exchange ";
            for (int code = 0; code < static_cast<int>(option.given.size()); ++code) {
                for (int n = 0; n < option.given[code]; ++n)
                    std::cout << Letter(letters, code);
            }
            std::cout << " equity " << Equity(option.equity) << '\n';
            continue;
        }
        const Placement& p = option.placement;
        std::cout << "move " << p.row << ' ' << p.column << ' '
                  << (p.direction == Direction::Across ? "across" : "down") << ' '
                  << Cp1251ToUtf8(p.Word()) << ' ' << option.score << " equity "
                  << Equity(option.equity) << '\n';
        for (const TilePlacement& tile : TilesOf(option, grid, letters)) {
            std::cout << "place " << tile.row << ' ' << tile.column << ' '
                      << Letter(letters, CellLetter(tile.cellValue))
                      << (tile.cellValue >= CellStateStride ? "*" : "") << '\n';
        }
    }
}

void PrintComputerMove(const Analyze::Arguments& arguments, Board& board, Dictionary& dictionary,
                       const LetterSet& letters) {
    const std::vector<int> rack = Analyze::ReadRack(arguments.rack, letters);
    TurnSignals signals;
    ComputerOptions options;
    options.difficult = arguments.level;
    options.pause = std::chrono::milliseconds(0);
    options.pool = arguments.pool;
    options.avoided = Avoided(arguments, dictionary);
    if (arguments.level == 4) options.leaves = Leaves(arguments, letters);
    // The hand size is the rack's, but never below the usual seven, so that a short rack at the
    // end of a game does not read as a smaller game.
    const int handSize = arguments.level == 4 ? std::max(7, static_cast<int>(rack.size()))
                                              : static_cast<int>(rack.size());
    ComputerPlayer computer("computer", board, dictionary, letters, handSize, signals, options);
    computer.Rack() = rack;
    computer.TakeTurn(arguments.first);

    const BestMove& best = computer.LastBestMove();
    if (!computer.LastMove().empty()) {
        std::cout << "move " << best.row << ' ' << best.column << ' '
                  << (best.direction == Direction::Across ? "across" : "down") << ' '
                  << Cp1251ToUtf8(best.word) << ' ' << best.score << '\n';
        for (const TilePlacement& placement : computer.LastMove()) {
            std::cout << "place " << placement.row << ' ' << placement.column << ' '
                      << Letter(letters, CellLetter(placement.cellValue))
                      << (placement.cellValue >= CellStateStride ? "*" : "") << '\n';
        }
    } else if (!computer.ExchangeList().empty()) {
        std::cout << "exchange ";
        for (int code : computer.ExchangeList())
            std::cout << Letter(letters, code);
        std::cout << '\n';
    } else {
        std::cout << "pass\n";
    }
}

void PrintCheck(const Analyze::Arguments& arguments, Board& board, Dictionary& dictionary,
                const LetterSet& letters) {
    const TextTable texts(arguments.interface);
    MoveChecker checker(board, dictionary, letters, texts);
    try {
        checker.Validate(arguments.first);
        std::cout << "score " << checker.Score() << '\n';
    } catch (const ECheckWord& word) {
        std::cout << "error word " << Cp1251ToUtf8(word.Message()) << '\n';
    } catch (const ECheck& rule) {
        std::cout << "error check " << Cp1251ToUtf8(rule.Message()) << '\n';
    }
}

// The racks as letters of the game ("*" a joker), checked.
std::string RackLetters(const std::string& utf8, const LetterSet& letters) {
    std::string rack;
    for (const int code : Analyze::ReadRack(utf8, letters))
        rack += letters.ShownLetter(code);
    return rack;
}

bool IsEmptyBoard(const BoardGrid& grid) {
    for (unsigned row = 0; row < grid.Rows(); ++row) {
        for (unsigned column = 0; column < grid.Columns(); ++column) {
            if (!grid.IsEmpty(row, column)) return false;
        }
    }
    return true;
}

// The position as a CGP line: the file's first line.
CgpPosition ReadCgpFile(const std::string& path, BoardGrid table, const LetterSet& letters) {
    std::string line = ReadText(path);
    line.resize(std::min(line.size(), line.find('\n')));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
        return ReadCgp(line, std::move(table), letters);
    } catch (const ERecord& error) {
        throw Analyze::PositionError(path + ": " + Cp1251ToUtf8(error.Message()));
    }
}

int Run(Analyze::Arguments arguments) {
    const LetterSet& letters =
        arguments.language == "english" ? LetterSet::English() : LetterSet::Russian();
    const std::string table = arguments.table.find('/') == std::string::npos
                                  ? arguments.folder + arguments.table
                                  : arguments.table;
    BoardGrid grid = ReadBoardTable(table);
    CgpPosition position;
    if (arguments.cgp) {
        position = ReadCgpFile(arguments.position, std::move(grid), letters);
        grid = position.board;
        if (arguments.rack.empty()) arguments.rack = Cp1251ToUtf8(position.racks[0]);
        arguments.first = arguments.first || IsEmptyBoard(grid);
    } else {
        try {
            Analyze::ReadPosition(ReadText(arguments.position), arguments.check, letters, grid);
        } catch (const Analyze::PositionError& error) {
            throw Analyze::PositionError(arguments.position + ": " + error.what());
        }
        position.board = grid;
    }
    if (arguments.writeCgp) {
        position.racks[0] = RackLetters(arguments.rack, letters);
        std::cout << WriteCgp(position, letters) << '\n';
        return kDone;
    }

    Dictionary dictionary;
    CacheWordIndexForFolder(arguments.folder);
    dictionary.Load(arguments.folder + arguments.language + ".dic", letters);
    // The game always merges the player's own words.
    LoadUserWords(dictionary, arguments.folder + arguments.language + ".cus");

    Board board;
    board.Assign(grid);
    if (arguments.check) {
        PrintCheck(arguments, board, dictionary, letters);
    } else if (arguments.all > 0) {
        PrintExpertMoves(arguments, grid, dictionary, letters);
    } else {
        PrintComputerMove(arguments, board, dictionary, letters);
    }
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Analyze::Arguments arguments =
            Analyze::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        return Run(arguments);
    } catch (const Analyze::ArgumentError& error) {
        std::cerr << "tessarix-analyze: " << error.what() << '\n' << Analyze::kUsage;
    } catch (const Analyze::PositionError& error) {
        std::cerr << "tessarix-analyze: " << error.what() << '\n';
    } catch (const Exception& error) {
        // The table file's and the dictionary's own messages.
        std::cerr << "tessarix-analyze: " << Cp1251ToUtf8(error.Message()) << '\n';
    } catch (const std::exception& error) {
        // Out of memory and the like: still a message and the refusal status, never an abort.
        std::cerr << "tessarix-analyze: " << error.what() << '\n';
    }
    return kRefused;
}
