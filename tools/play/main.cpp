// tessarix-play: whole games of the computer against itself, played by the game's own
// controller without a window. See Arguments.h for the command line.
//
// Output, one line per game, then the tally; A and B are the players in the order listed:
//   game 1 312 287 41          SCORE_A SCORE_B TURNS
//   game 2 250 301 38          (B started this one)
//   wins 1 1 draws 0
// A bad argument, a missing file or a record that cannot be written: a message on standard
// error and exit status 2.

#include <iostream>
#include <string>
#include <vector>

#include "SharedData.h"
#include "core/BoardTableFile.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "core/FileReplace.h"
#include "game/Game.h"
#include "game/RecordFile.h"
#include "play/Arguments.h"
#include "play/HeadlessScreen.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"

namespace {

using namespace Tessarix;

constexpr int kDone = 0;
constexpr int kRefused = 2;

class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Outcome {
    int scores[2] = {0, 0};  // of A and B
    int turns = 0;
    GameRecord record;
};

// One game; `swapped` puts B in the first seat.
Outcome PlayOne(const Play::Arguments& arguments, Settings& settings, std::uint32_t seed,
                bool swapped) {
    const int a = swapped ? 1 : 0;  // A's seat, from 0
    GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.bagClock = [seed] { return seed; };
    options.exchangeClock = [seed] { return seed; };
    options.keepRecord = false;
    options.seatLevels[a] = arguments.levels[0];
    options.seatLevels[1 - a] = arguments.levels[1];

    GameSettings s = settings.Pending();
    s.firstPlayer = s.secondPlayer = SeatKind::Computer;
    s.firstPlayerName = swapped ? "B" : "A";
    s.secondPlayerName = swapped ? "A" : "B";
    s.language = LanguageSetting::Read(arguments.language);
    s.amountLettersInPool = arguments.bag;
    s.table = arguments.table;
    s.difficult = static_cast<Level>(arguments.levels[0]);
    s.amountLettersInHand = arguments.hand;
    if (arguments.avoidOffensive) s.avoidOffensiveWords = *arguments.avoidOffensive;
    settings.SetPending(s);

    const TextTable texts("english");
    Board board;
    Game game(board, settings, texts, options);
    HeadlessScreen screen(game);
    game.SetScreen(&screen);
    game.StartGame();
    game.ThreadIdleEvent().Wait();
    game.StopGame();
    game.SetScreen(nullptr);
    if (!screen.Message().empty()) throw PlayError(Cp1251ToUtf8(screen.Message()));

    Outcome outcome;
    outcome.record = game.Record();
    if (!outcome.record.turns.empty()) {
        const RecordTurn& last = outcome.record.turns.back();
        outcome.scores[0] = last.totals[a];
        outcome.scores[1] = last.totals[1 - a];
    }
    outcome.turns = static_cast<int>(outcome.record.turns.size());
    return outcome;
}

int Run(const Play::Arguments& arguments) {
    // Checked here for a clear message; the game would end with a fatal error.
    ReadBoardTable(arguments.folder + arguments.table);
    // Before the games, not after them all.
    std::error_code error;
    if (!arguments.record.empty() && !CanReplaceFile(arguments.record, error)) {
        throw PlayError(arguments.record + ": cannot be written: " + error.message());
    }
    CacheWordIndexForFolder(arguments.folder);
    Settings settings(InstallRegistry{true, arguments.folder});
    const std::uint32_t seed = arguments.seed ? *arguments.seed : SystemSeconds();
    int wins[2] = {0, 0};
    int draws = 0;
    GameRecord last;
    for (int n = 0; n < arguments.games; ++n) {
        Outcome outcome =
            PlayOne(arguments, settings, seed + static_cast<std::uint32_t>(n), n % 2 == 1);
        std::cout << "game " << n + 1 << ' ' << outcome.scores[0] << ' ' << outcome.scores[1] << ' '
                  << outcome.turns << std::endl;
        if (outcome.scores[0] > outcome.scores[1]) {
            ++wins[0];
        } else if (outcome.scores[1] > outcome.scores[0]) {
            ++wins[1];
        } else {
            ++draws;
        }
        last = std::move(outcome.record);
    }
    std::cout << "wins " << wins[0] << ' ' << wins[1] << " draws " << draws << '\n';
    if (!arguments.record.empty() &&
        !ReplaceFileContents(arguments.record, FormatRecord(last), error)) {
        throw PlayError(arguments.record + ": cannot be written: " + error.message());
    }
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Play::Arguments arguments =
            Play::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        return Run(arguments);
    } catch (const Play::ArgumentError& error) {
        std::cerr << "tessarix-play: " << error.what() << '\n' << Play::kUsage;
    } catch (const PlayError& error) {
        std::cerr << "tessarix-play: " << error.what() << '\n';
    } catch (const Exception& error) {
        std::cerr << "tessarix-play: " << Cp1251ToUtf8(error.Message()) << '\n';
    }
    return kRefused;
}
