// Times the computer's turn against the reference search on fixed positions of the shipped
// dictionaries, and prints the median of each and their ratio.
//
//   tessarix-ai-bench [--data DIR] [--runs N] [--reference-runs N]
//
// Positions: the empty board, a mid-game board of about ten words and a late board of about
// twenty-five, reached by the computer playing itself from a fixed seed on Classic.tbl; racks
// without jokers, with one and with two, and a board joker that the rack can take back. The
// product's time is ComputerPlayer::TakeTurn without its pause, the word index already built
// (its build time is printed once per language).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ReferenceTurn.h"
#include "SelfPlay.h"
#include "ai/ComputerPlayer.h"
#include "ai/WordIndex.h"
#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"

using namespace Tessarix;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Case {
    std::string name;
    BoardGrid board;
    std::vector<int> rack;
    bool firstMove;
};

std::string RackText(const std::vector<int>& rack, const LetterSet& letters) {
    std::string text;
    for (int code : rack) {
        if (code >= 0) text += letters.ShownLetter(code);
    }
    return Cp1251ToUtf8(text);
}

// The rack with its jokers turned into a common letter, then `jokers` tiles from the end made
// jokers.
std::vector<int> WithJokers(std::vector<int> rack, int jokers, const LetterSet& letters,
                            int filler) {
    for (int& code : rack) {
        if (code == letters.JokerCode() || code < 0) code = filler;
    }
    for (int i = 0; i < jokers && i < static_cast<int>(rack.size()); ++i) {
        rack[rack.size() - 1 - i] = letters.JokerCode();
    }
    return rack;
}

std::vector<Case> MakeCases(const BoardGrid& empty, const Dictionary& dictionary,
                            const LetterSet& letters, int filler) {
    std::vector<Case> cases;
    const struct {
        const char* name;
        int words;
        std::uint32_t seed;
    } stages[] = {{"empty", 0, 11}, {"mid", 10, 12}, {"late", 25, 13}};
    for (const auto& stage : stages) {
        const Testing::Position position = Testing::SelfPlay(
            empty, dictionary, letters, stage.words, stage.seed, Testing::Choice::Best);
        const bool first = position.firstMove;
        for (int jokers = 0; jokers <= 2; ++jokers) {
            const char* kind[] = {"ordinary", "1 joker", "2 jokers"};
            cases.push_back({std::string(stage.name) + " " + kind[jokers] + " (" +
                                 std::to_string(position.words) + " words)",
                             position.board, WithJokers(position.rack, jokers, letters, filler),
                             first});
        }
        if (stage.words == 10) {
            // A settled tile becomes a joker showing its letter, and the rack holds that letter.
            Case swap{"mid joker swap", position.board,
                      WithJokers(position.rack, 0, letters, filler), false};
            bool made = false;
            for (unsigned r = 0; r < swap.board.Rows() && !made; ++r) {
                for (unsigned c = 0; c < swap.board.Columns() && !made; ++c) {
                    const int cell = swap.board.Cell(r, c);
                    if (cell == EmptyCell || cell >= CellStateStride) continue;
                    swap.board.SetCell(r, c, cell + CellStateStride);
                    swap.rack.back() = cell;
                    made = true;
                }
            }
            cases.push_back(swap);
        }
    }
    return cases;
}

void RunLanguage(const std::string& folder, const std::string& language, const LetterSet& letters,
                 char filler, int runs, int referenceRuns) {
    const std::string path = folder + language + ".dic";
    if (!std::filesystem::exists(path)) {
        std::printf("%s: skipped, %s is missing\n\n", language.c_str(), path.c_str());
        return;
    }
    Dictionary dictionary;
    dictionary.Load(path);
    const BoardGrid empty = ReadBoardTable(folder + "Classic.tbl");

    const Clock::time_point built = Clock::now();
    const WordIndex index(dictionary, letters);
    std::printf("%s: %s, word index of %zu nodes built in %.1f ms\n", language.c_str(),
                path.c_str(), index.NodeCount(), Milliseconds(Clock::now() - built));
    std::printf("%-32s %-10s %12s %12s %9s  %s\n", "position", "rack", "product ms", "reference ms",
                "ratio", "move (product / reference)");

    for (const Case& c : MakeCases(empty, dictionary, letters, letters.LetterCode(filler))) {
        Board board;
        board.Assign(c.board);
        TurnSignals signals;
        ComputerOptions options;
        options.pause = std::chrono::milliseconds(0);
        options.clock = [] { return 1u; };
        ComputerPlayer player("bench", board, dictionary, letters, static_cast<int>(c.rack.size()),
                              signals, options);
        std::vector<double> product;
        for (int run = 0; run <= runs; ++run) {  // the first run builds the index: not counted
            player.Rack() = c.rack;
            const Clock::time_point start = Clock::now();
            player.TakeTurn(c.firstMove);
            if (run > 0) product.push_back(Milliseconds(Clock::now() - start));
        }
        const BestMove& move = player.LastBestMove();

        std::vector<double> reference;
        Reference::Turn turn;
        for (int run = 0; run < referenceRuns; ++run) {
            const Clock::time_point start = Clock::now();
            turn = Reference::ReferenceTurn(c.board, dictionary, letters, c.rack, 2, c.firstMove);
            reference.push_back(Milliseconds(Clock::now() - start));
        }
        const double p = Median(product);
        const double r = Median(reference);
        std::printf("%-32s %-10s %12.3f %12.1f %8.0fx  %s %d / %s %d\n", c.name.c_str(),
                    RackText(c.rack, letters).c_str(), p, r, r / p, Cp1251ToUtf8(move.word).c_str(),
                    move.score, Cp1251ToUtf8(turn.best.word).c_str(), turn.best.score);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = TESSARIX_DATA_DIR;
    int runs = 31;
    int referenceRuns = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--data") {
            folder = argv[i + 1];
        } else if (option == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--reference-runs") {
            referenceRuns = std::max(1, std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "unknown option %s\n", option.c_str());
            return 2;
        }
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    RunLanguage(folder, "english", LetterSet::English(), 'E', runs, referenceRuns);
    RunLanguage(folder, "russian", LetterSet::Russian(), Utf8ToCp1251("О")[0], runs, referenceRuns);
    return 0;
}
