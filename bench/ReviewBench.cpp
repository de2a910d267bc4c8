// The review after a game, on whole games of the shipped data: expert-against-expert games on
// the classic board, played through the real controller, then every turn of each reviewed as
// the winner board's review does it (both seats taken for humans), files loaded included. Run
// it by hand:
//
//   review_bench [--benchmark_filter=english|russian] [other benchmark options]
//
// Reports the time of one whole review and, as counters, the turns of the game it reviewed, those
// on which a placement was possible and the points the expert left to a higher score.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameReview.h"
#include "game/RecordReplay.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "support/FakeScreenLink.h"
#include "support/TempDir.h"

using namespace Tessarix;

namespace {

// The installation folder and one played game per language, made once.
struct Played {
    TestSupport::TempDir folder;
    std::map<std::string, GameRecord> games;

    Played() {
        for (const char* name :
             {"Classic.tbl", "english.dic", "english.leaves", "russian.dic", "russian.leaves"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_DATA_DIR) / name,
                                       folder.Path() / name);
        }
        Settings settings(InstallRegistry{true, folder.Path().string()});
        for (const std::string language : {"english", "russian"}) {
            // A computer's rack gives its tiles in another order than a human's when it takes
            // a board joker back, so such a game does not replay as two humans': the first
            // game that does is kept.
            for (std::uint32_t seed = 20261218u; seed < 20261218u + 10 && !games.count(language);
                 ++seed) {
                GameRecord record = Play(settings, language, seed);
                for (RecordSeat& seat : record.settings.seats)
                    seat.type = SeatKind::Human;
                try {
                    ReviewRecordIn(record, folder.Folder());
                    games[language] = std::move(record);
                } catch (const Exception&) {
                }
            }
        }
    }

    static GameRecord Play(Settings& settings, const std::string& language, std::uint32_t seed) {
        TextTable texts("english");
        Board board;
        GameOptions options;
        options.computerPause = std::chrono::milliseconds(0);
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
        s.level = Level::Expert;
        s.bagSize = 1;
        s.table = "Classic.tbl";
        s.rackSize = 7;
        settings.SetPending(s);
        game.StartGame();
        if (!link.resultsSet.WaitFor(std::chrono::seconds(300))) {
            std::fprintf(stderr, "review_bench: the %s game did not end\n", language.c_str());
        }
        game.StopGame();
        game.SetScreen(nullptr);
        return game.Record();
    }
};

Played& Games() {
    static Played played;
    return played;
}

void ReviewOneGame(benchmark::State& state, const std::string& language) {
    Played& played = Games();
    if (!played.games.count(language)) {
        state.SkipWithError("no game replayed as two humans'");
        return;
    }
    const GameRecord& record = played.games[language];
    std::optional<GameReview> review;
    for (auto _ : state) {
        review = ReviewRecordIn(record, played.folder.Folder());
        benchmark::DoNotOptimize(review);
    }
    int moves = 0;
    int missed = 0;
    for (const ReviewRow& row : review ? review->rows : std::vector<ReviewRow>{}) {
        moves += row.best.found;
        missed += row.missed;
    }
    state.counters["turns"] = review ? static_cast<double>(review->rows.size()) : 0;
    state.counters["with_a_move"] = moves;
    state.counters["missed"] = missed;
}

void BM_ReviewEnglishGame(benchmark::State& state) {
    ReviewOneGame(state, "english");
}
void BM_ReviewRussianGame(benchmark::State& state) {
    ReviewOneGame(state, "russian");
}

BENCHMARK(BM_ReviewEnglishGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewRussianGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
