// How long the computer's reply takes to reach the screen: from the human's move handed over
// (here a pass) until the screen shows the computer's move and the human's rack is ready again.
// Human against the computer on Classic.tbl in English, the pause after the computer's move 0,
// the bag seeded from fixed seeds; prints the median and the mean per level.
//
//   tessarix-reply-bench [--data DIR] [--seeds N] [--replies N] [--levels 2,4]
//
// A plain timing program, run by hand; it is no test.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "game/Game.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/FakeScreenLink.h"
#include "support/TempDir.h"

using namespace Tessarix;
using Clock = std::chrono::steady_clock;

namespace {

// A guard against a hang, never a measure of speed.
constexpr std::chrono::seconds kHangGuard{120};

struct Options {
    std::string data = TESSARIX_DATA_DIR;
    int seeds = 5;
    int replies = 8;  // per game
    std::vector<int> levels = {2, 4};
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: tessarix-reply-bench [--data DIR] [--seeds N] [--replies N] "
                 "[--levels L,L]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) Usage();
        const std::string name = argv[i];
        const std::string value = argv[++i];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--seeds") {
            options.seeds = std::atoi(value.c_str());
        } else if (name == "--replies") {
            options.replies = std::atoi(value.c_str());
        } else if (name == "--levels") {
            options.levels.clear();
            for (std::size_t at = 0; at < value.size();) {
                const std::size_t comma = value.find(',', at);
                options.levels.push_back(std::atoi(value.substr(at, comma - at).c_str()));
                at = comma == std::string::npos ? value.size() : comma + 1;
            }
        } else {
            Usage();
        }
    }
    return options;
}

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The replies of one game: the human passes, the computer answers, `replies` times or until
// the game ends.
std::vector<double> TimeGame(Settings& settings, int level, std::uint32_t seed, int replies) {
    GameSettings s;
    s.firstPlayer = SeatKind::Human;
    s.firstPlayerName = "Ann";
    s.secondPlayer = SeatKind::Computer;
    s.secondPlayerName = "Computer";
    s.language = LanguageKind::English;
    s.bagSize = 1;
    s.table = "Classic.tbl";
    s.rackSize = 7;
    s.level = static_cast<Level>(level);
    settings.SetPending(s);

    GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.bagClock = [seed] { return seed; };
    options.exchangeClock = [seed] { return seed + 1; };
    options.keepRecord = false;
    const TextTable texts("english");
    Board board;
    Game game(board, settings, texts, options);
    TestSupport::FakeScreenLink link(game, settings);
    game.SetScreen(&link);
    game.StartGame();

    std::vector<double> times;
    for (int n = 0; n < replies; ++n) {
        if (!link.humanWaiting.WaitFor(kHangGuard)) break;  // the game is over
        link.humanWaiting.Reset();
        const auto start = Clock::now();
        link.PressDone();
        if (!link.humanWaiting.WaitFor(kHangGuard)) break;
        times.push_back(Milliseconds(Clock::now() - start));
        if (game.Record().finished) break;
    }
    game.StopGame();
    game.SetScreen(nullptr);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    TestSupport::TempDir folder;
    for (const auto& entry : std::filesystem::directory_iterator(options.data)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".tbl" || extension == ".dic" || extension == ".leaves" ||
            extension == ".offensive") {
            std::filesystem::copy_file(entry.path(), folder.Path() / entry.path().filename());
        }
    }
    Settings settings(InstallRegistry{true, folder.Path().string()});
    // The word index is built and cached by the first game; that start is not timed.
    TimeGame(settings, 2, 1, 1);
    for (const int level : options.levels) {
        std::vector<double> times;
        for (int seed = 1; seed <= options.seeds; ++seed) {
            const std::vector<double> game =
                TimeGame(settings, level, static_cast<std::uint32_t>(seed), options.replies);
            times.insert(times.end(), game.begin(), game.end());
        }
        if (times.empty()) continue;
        std::sort(times.begin(), times.end());
        const double mean = std::accumulate(times.begin(), times.end(), 0.0) / times.size();
        std::printf("level %d: %zu replies, median %.2f ms, mean %.2f ms, max %.2f ms\n", level,
                    times.size(), times[times.size() / 2], mean, times.back());
    }
    return 0;
}
