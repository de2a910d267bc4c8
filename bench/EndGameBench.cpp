// The end game search's speed, with the shipped dictionaries, on end games of the computer
// playing itself (tests/ai/support/EndGames: highest scores to an empty bag).
//
//   tessarix-endgame-bench [--data DIR] [--games N] [--time S] [--threads T] [--seed S]
//                          [--language english|russian]
//
// Each end game is searched from the turn the bag emptied, as the expert searches it, until the
// search is exact or S seconds (default 30) have passed. Prints, per language, the median, 90th
// and 99th percentile and longest solve times, how many end games were solved exactly, and the
// median depth reached. T end games are searched side by side (default 4).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EndGames.h"
#include "ai/EndGameSearch.h"
#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"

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

int Number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 0 || value > 10000000) {
        std::fprintf(stderr, "tessarix-endgame-bench: %s is no count\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

void Run(const std::string& data, const char* name, const LetterSet& letters, int games,
         double seconds, int threads, int seed) {
    const BoardGrid empty = ReadBoardTable(data + "/Classic.tbl");
    Dictionary dictionary;
    dictionary.Load(data + "/" + name + ".dic", letters);
    const auto index = WordIndex::For(dictionary, letters);
    std::vector<double> times;
    std::vector<double> depths;
    int exact = 0;
    int played = 0;
    long nodes = 0;
    std::mutex mutex;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int g = next++; g < games; g = next++) {
            const auto end =
                Testing::PlayToEndGame(empty, *index, static_cast<std::uint32_t>(seed + g));
            if (!end) continue;
            EndGameSettings settings;
            const Clock::time_point start = Clock::now();
            settings.deadline = start + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(seconds));
            EndGameSearch search(index, settings);
            const EndGameResult result = search.Solve(end->board, end->toMove, end->other);
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            std::lock_guard lock(mutex);
            times.push_back(took);
            depths.push_back(result.depth);
            exact += result.exact;
            nodes += result.nodes;
            ++played;
        }
    };
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& t : workers)
        t.join();
    std::printf(
        "%s: %d end games: solve time median %.2f s, 90th percentile %.2f s, 99th percentile "
        "%.2f s, longest %.2f s; %d exact (%.1f%%), median depth %.0f, %ld positions searched\n",
        name, played, Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 0.99),
        Percentile(times, 1.0), exact, played > 0 ? 100.0 * exact / played : 0.0,
        Percentile(depths, 0.5), nodes);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = TESSARIX_DATA_DIR;
    int games = 500;
    int threads = 4;
    int seed = 1;
    double seconds = 30;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue)
            data = argv[++i];
        else if (arg == "--games" && hasValue)
            games = Number(argv[++i]);
        else if (arg == "--time" && hasValue)
            seconds = std::max(1, Number(argv[++i]));
        else if (arg == "--threads" && hasValue)
            threads = std::max(1, Number(argv[++i]));
        else if (arg == "--seed" && hasValue)
            seed = Number(argv[++i]);
        else if (arg == "--language" && hasValue)
            only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: tessarix-endgame-bench [--data DIR] [--games N] [--time S] "
                         "[--threads T] [--seed S] [--language english|russian]\n");
            return 2;
        }
    }
    try {
        if (only.empty() || only == "english")
            Run(data, "english", LetterSet::English(), games, seconds, threads, seed);
        if (only.empty() || only == "russian")
            Run(data, "russian", LetterSet::Russian(), games, seconds, threads, seed);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessarix-endgame-bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
