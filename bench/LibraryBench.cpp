// The kept games: a folder of 10,000 finished games read into the library's summaries (what
// Game > Games... does when it opens), and every human player's statistics and rating worked
// out over them (what the statistics window does). The games are real: a few played through the
// controller at the normal level in each language, kept again and again under other dates and
// player names. The files are read from the page cache after the first run. Run it by hand:
//
//   library_bench [--benchmark_filter=Open|Statistics] [other benchmark options]

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/RecordFile.h"
#include "library/LibraryIndex.h"
#include "library/PlayerStatistics.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/FakeScreenLink.h"
#include "support/TempDir.h"

using namespace Tessarix;

namespace {

constexpr int kKeptGames = 10000;
constexpr int kPlayedPerLanguage = 4;
const char* const kNames[] = {"Ann", "Boris", "Chloe", "Dmitri", "Eve"};

GameRecord Play(Settings& settings, const std::string& language, std::uint32_t seed) {
    TextTable texts("english");
    Board board;
    GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.keepRecord = false;
    options.bagClock = [seed] { return seed; };
    options.exchangeClock = [] { return 1234u; };
    Game game(board, settings, texts, options);
    TestSupport::FakeScreenLink link(game, settings);
    link.AutoCloseResults(true);
    game.SetScreen(&link);
    GameSettings s;
    s.firstPlayer = SeatKind::Computer;
    s.firstPlayerName = "North";
    s.secondPlayer = SeatKind::Computer;
    s.secondPlayerName = "South";
    s.language = language == "english" ? LanguageKind::English : LanguageKind::Russian;
    s.level = Level::Normal;
    s.bagSize = 1;
    s.table = "Classic.tbl";
    s.rackSize = 7;
    settings.SetPending(s);
    game.StartGame();
    if (!link.resultsSet.WaitFor(std::chrono::seconds(300))) {
        std::fprintf(stderr, "library_bench: the %s game did not end\n", language.c_str());
    }
    game.StopGame();
    game.SetScreen(nullptr);
    return game.Record();
}

// The folder of kept games, made once.
struct Kept {
    TestSupport::TempDir install;
    std::string folder;

    Kept() {
        for (const char* name : {"Classic.tbl", "english.dic", "russian.dic"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_DATA_DIR) / name,
                                       install.Path() / name);
        }
        Settings settings(InstallRegistry{true, install.Path().string()});
        std::vector<GameRecord> played;
        for (const std::string language : {"english", "russian"}) {
            for (int i = 0; i < kPlayedPerLanguage; ++i)
                played.push_back(Play(settings, language, 20261218u + i));
        }
        folder = install.Folder() + "games/";
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kKeptGames; ++i) {
            GameRecord record = played[i % played.size()];
            // The first seat a human of five, the second the computer at a level of its own.
            record.settings.seats[0].type = SeatKind::Human;
            record.settings.seats[0].name = kNames[i % std::size(kNames)];
            record.settings.seats[1].level = 1 + i % 4;
            record.finished = true;
            char name[64];
            // A game a day at a minute of its own, as KeepGame names them.
            std::snprintf(name, sizeof name, "2026%02d%02d-%02d%02d00-%016x.rec", 1 + i / 900 % 12,
                          1 + i / 30 % 28, i / 60 % 24, i % 60, i);
            std::ofstream(folder + name, std::ios::binary) << FormatRecord(record);
        }
    }
};

Kept& Folder() {
    static Kept kept;
    return kept;
}

void BM_OpenLibrary(benchmark::State& state) {
    const std::string& folder = Folder().folder;
    LibraryIndex index;
    for (auto _ : state) {
        index = ReadLibrary(folder);
        benchmark::DoNotOptimize(index);
    }
    state.counters["games"] = static_cast<double>(index.games.size());
    state.counters["skipped"] = static_cast<double>(index.notes.size());
}

void BM_Statistics(benchmark::State& state) {
    const LibraryIndex index = ReadLibrary(Folder().folder);
    std::map<std::string, PlayerStatistics> players;
    for (auto _ : state) {
        players = AllStatistics(index.games);
        benchmark::DoNotOptimize(players);
    }
    state.counters["games"] = static_cast<double>(index.games.size());
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["rated"] = players.empty() ? 0 : players.begin()->second.ratedGames;
}

BENCHMARK(BM_OpenLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
