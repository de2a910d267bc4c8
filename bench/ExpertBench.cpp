// The expert level's speed and strength, with the shipped dictionaries and leave values.
//
//   tessarix-expert-bench [--data DIR] [--positions N] [--games N] [--threads T] [--seed S]
//                         [--speed-only | --games-only] [--verbose]
//
// Speed, on English and Russian positions reached by the computer playing itself on Classic.tbl
// (8 to 20 words on the board, the next rack as dealt, jokers included): the median and 90th
// percentile of the expert's whole choice (ExpertSearch::Rank, no look-ahead), the full move
// generator's time per legal placement it lists (median over the positions), and the word
// index's build time (median of five). Also the turn without crossing moves (as the expert
// played before them) and how often a crossing move beat its choice; --verbose prints the times
// of each position where the rack holds a letter a board joker shows.
//
// Strength: whole games without a screen (tools/leaves/SelfPlayGame: the game's ComputerPlayer
// seats, the controller's turn loop and end rules), expert against hard and against `top` (always
// the highest-scoring placement), in each language, bag size 1, seed S + g for game g, the
// expert in the first seat in even games and in the second in odd ones. Prints wins, draws and
// losses, the win rate (a draw half a win), the average scores and the spread (standard
// deviation) of the expert's margin.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SelfPlay.h"
#include "SelfPlayGame.h"
#include "ai/ExpertSearch.h"
#include "ai/LeaveValues.h"
#include "ai/PlacementGenerator.h"
#include "ai/WordIndex.h"
#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "support/TempDir.h"

using namespace Tessarix;
using Clock = std::chrono::steady_clock;

namespace {

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at =
        std::min(values.size() - 1, static_cast<std::size_t>(share * (values.size() - 1) + 0.5));
    return values[at];
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Language {
    const char* name;
    const LetterSet& letters;
};

struct Counter : PlacementSink {
    long count = 0;
    void Take(const Placement&) override { ++count; }
};

void Speed(const std::string& data, const Language& language, int positions, bool verbose) {
    const BoardGrid empty = ReadBoardTable(data + "/Classic.tbl");
    Dictionary dictionary;
    dictionary.Load(data + "/" + language.name + ".dic", language.letters);
    std::vector<double> builds;
    for (int i = 0; i < 5; ++i) {
        const Clock::time_point start = Clock::now();
        const WordIndex index(dictionary, language.letters);
        builds.push_back(Since(start));
    }
    // The cache beside the dictionary, as a game start reads it: written once, then read.
    const TestSupport::TempDir scratch;
    const std::string cache = scratch.File(std::string(language.name) + ".index");
    WordIndex::Cached(dictionary, language.letters, cache);
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        Dictionary copy;
        copy.Load(data + "/" + language.name + ".dic", language.letters);
        const Clock::time_point start = Clock::now();
        WordIndex::Cached(copy, language.letters, cache);
        loads.push_back(Since(start));
    }
    const auto index = WordIndex::For(dictionary, language.letters);
    const LeaveValues leaves =
        LeaveValues::Read(data + "/" + language.name + ".leaves", language.letters);

    std::vector<double> turns;
    std::vector<double> perPlacement;
    long placements = 0;
    std::vector<double> oneLineTurns;
    std::vector<double> beforeTurns;
    int twoParts = 0;
    int crossingBest = 0;
    // The positions where the rack holds a letter that a board joker shows.
    std::vector<double> jokerTurns;
    std::vector<double> jokerOneLine;
    for (int p = 0; p < positions; ++p) {
        const int words = 8 + p % 13;
        const Testing::Position position =
            Testing::SelfPlay(empty, dictionary, language.letters, words,
                              static_cast<std::uint32_t>(1000 + p), Testing::Choice::Best);
        if (position.firstMove) continue;
        const LetterCounts rack = CountLetters(position.rack, language.letters);

        Counter counter;
        Clock::time_point start = Clock::now();
        PlacementGenerator(position.board, *index).Generate(rack, false, counter);
        const double generate = Since(start);
        if (counter.count > 0) perPlacement.push_back(generate * 1e6 / counter.count);
        placements += counter.count;

        ExpertSettings settings;
        settings.leaves = &leaves;
        start = Clock::now();
        const std::vector<ExpertOption> best =
            ExpertSearch(position.board, index, settings).Rank(rack, false, 1);
        turns.push_back(Since(start));
        if (!best.empty() && best.front().second.length > 0) ++twoParts;
        // Without crossing moves: the expert as it was before them.
        settings.crossing = false;
        start = Clock::now();
        const std::vector<ExpertOption> before =
            ExpertSearch(position.board, index, settings).Rank(rack, false, 1);
        beforeTurns.push_back(Since(start));
        if (!best.empty() && !before.empty() && best.front().equity > before.front().equity)
            ++crossingBest;
        settings.twoParts = false;
        start = Clock::now();
        ExpertSearch(position.board, index, settings).Rank(rack, false, 1);
        oneLineTurns.push_back(Since(start));
        bool takesBack = false;
        for (unsigned r = 0; r < position.board.Rows(); ++r) {
            for (unsigned c = 0; c < position.board.Columns(); ++c) {
                if (position.board.IsJoker(r, c) && rack[CellLetter(position.board.Cell(r, c))] > 0)
                    takesBack = true;
            }
        }
        if (takesBack) {
            jokerTurns.push_back(turns.back());
            jokerOneLine.push_back(oneLineTurns.back());
            if (verbose) {
                std::printf(
                    "  joker position %d: turn %.2f ms, without crossing moves %.2f ms, "
                    "of one-line moves %.2f ms\n",
                    p, turns.back(), beforeTurns.back(), oneLineTurns.back());
            }
        }
    }
    std::printf(
        "%s: word index build %.1f ms, read from its cache %.1f ms (medians of 5, %zu "
        "nodes)\n",
        language.name, Percentile(builds, 0.5), Percentile(loads, 0.5), index->NodeCount());
    std::printf(
        "%s: expert turn median %.2f ms, 90th percentile %.2f ms, longest %.2f ms "
        "(%zu positions)\n",
        language.name, Percentile(turns, 0.5), Percentile(turns, 0.9), Percentile(turns, 1.0),
        turns.size());
    std::printf(
        "%s: expert turn of one-line moves only: median %.2f ms, 90th percentile %.2f ms, "
        "longest %.2f ms; a move of two parts was the best in %d of %zu positions\n",
        language.name, Percentile(oneLineTurns, 0.5), Percentile(oneLineTurns, 0.9),
        Percentile(oneLineTurns, 1.0), twoParts, turns.size());
    std::printf(
        "%s: expert turn without crossing moves: median %.2f ms, longest %.2f ms; a crossing "
        "move was the best in %d of %zu positions\n",
        language.name, Percentile(beforeTurns, 0.5), Percentile(beforeTurns, 1.0), crossingBest,
        turns.size());
    if (!jokerTurns.empty()) {
        std::printf(
            "%s: with a board joker to take back (%zu positions): expert turn median %.2f ms, "
            "longest %.2f ms; of one-line moves only: median %.2f ms, longest %.2f ms\n",
            language.name, jokerTurns.size(), Percentile(jokerTurns, 0.5),
            Percentile(jokerTurns, 1.0), Percentile(jokerOneLine, 0.5),
            Percentile(jokerOneLine, 1.0));
    }
    std::printf("%s: move generator %.0f ns per placement (median; %ld placements listed)\n",
                language.name, Percentile(perPlacement, 0.5), placements);
}

void Games(const std::string& data, const Language& language, int opponent, int games, int threads,
           int seed) {
    const BoardGrid empty = ReadBoardTable(data + "/Classic.tbl");
    Dictionary dictionary;
    dictionary.Load(data + "/" + language.name + ".dic", language.letters);
    SelfPlay::GameSetup setup;
    setup.emptyBoard = &empty;
    setup.dictionary = &dictionary;
    setup.letters = &language.letters;
    setup.index = WordIndex::For(dictionary, language.letters);
    const auto leaves = std::make_shared<const LeaveValues>(
        LeaveValues::Read(data + "/" + language.name + ".leaves", language.letters));

    struct Outcome {
        int expert = 0;
        int other = 0;
    };
    std::vector<Outcome> outcomes(static_cast<std::size_t>(games));
    std::atomic<int> next{0};
    const Clock::time_point start = Clock::now();
    auto work = [&] {
        for (int g = next++; g < games; g = next++) {
            const bool expertFirst = g % 2 == 0;
            const SelfPlay::Seat expert{4, leaves};
            const SelfPlay::Seat other{opponent, nullptr};
            const SelfPlay::Seat seats[2] = {expertFirst ? expert : other,
                                             expertFirst ? other : expert};
            const SelfPlay::GameResult r =
                SelfPlay::PlayGame(setup, seats, static_cast<std::uint32_t>(seed + g));
            outcomes[static_cast<std::size_t>(g)] = {r.score[expertFirst ? 0 : 1],
                                                     r.score[expertFirst ? 1 : 0]};
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();

    int wins = 0;
    int draws = 0;
    double expertSum = 0;
    double otherSum = 0;
    double margin = 0;
    double margin2 = 0;
    for (const Outcome& o : outcomes) {
        wins += o.expert > o.other;
        draws += o.expert == o.other;
        expertSum += o.expert;
        otherSum += o.other;
        margin += o.expert - o.other;
        margin2 += static_cast<double>(o.expert - o.other) * (o.expert - o.other);
    }
    const double n = std::max(1, games);
    const double spread = std::sqrt(std::max(0.0, margin2 / n - (margin / n) * (margin / n)));
    std::printf(
        "%s: expert against %s, %d games: %d won, %d drawn, %d lost: win rate %.1f%%; "
        "average score %.1f to %.1f, margin %.1f (spread %.1f) [%.0f s]\n",
        language.name, opponent == 0 ? "top" : "hard", games, wins, draws, games - wins - draws,
        100.0 * (wins + 0.5 * draws) / n, expertSum / n, otherSum / n, margin / n, spread,
        Since(start) / 1000);
    std::fflush(stdout);
}

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0 || value > 10000000) {
        std::fprintf(stderr, "tessarix-expert-bench: %s is no count\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = TESSARIX_DATA_DIR;
    int positions = 200;
    int games = 1000;
    int threads = 4;
    int seed = 1;
    bool speed = true;
    bool strength = true;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue)
            data = argv[++i];
        else if (arg == "--positions" && hasValue)
            positions = Number(argv[++i]);
        else if (arg == "--games" && hasValue)
            games = Number(argv[++i]);
        else if (arg == "--threads" && hasValue)
            threads = std::max(1, Number(argv[++i]));
        else if (arg == "--seed" && hasValue)
            seed = Number(argv[++i]);
        else if (arg == "--speed-only")
            strength = false;
        else if (arg == "--games-only")
            speed = false;
        else if (arg == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr,
                         "usage: tessarix-expert-bench [--data DIR] [--positions N] [--games N] "
                         "[--threads T] [--seed S] [--speed-only | --games-only] [--verbose]\n");
            return 2;
        }
    }
    const Language languages[] = {{"english", LetterSet::English()},
                                  {"russian", LetterSet::Russian()}};
    try {
        if (speed) {
            for (const Language& language : languages)
                Speed(data, language, positions, verbose);
        }
        if (strength) {
            for (const Language& language : languages) {
                Games(data, language, 3, games, threads, seed);
                Games(data, language, 0, games, threads, seed);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessarix-expert-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
