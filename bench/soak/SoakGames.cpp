// The soak: hundreds of whole computer-against-computer games in a row, headless, through the
// real controller on its game thread and a fake screen, in both languages, at every level, on
// every shipped board, with random bag and rack sizes and random stops and new-game requests
// thrown in. Every turn is audited (GameAudit.h); every stop is checked to leave the controller
// idle. Not part of the test suite: run it by hand, in a plain or an instrumented build.
//
//   soak_games [--games N] [--seed S] [--disrupt PERCENT] [--level L] [--data DIR] [--list]
//
// --level: every game at that level (1 to 4) instead of easy, normal and hard in turn.
// --disrupt: the share of games interrupted (stopped while they run, replaced by a new game, or
// stopped while the winner board shows); --list prints a line for every game.
//
// Prints what was played and every fault found; exits 1 when anything was found, 2 on a hang.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "soak/GameAudit.h"
#include "support/FakeScreenLink.h"
#include "support/TempDir.h"

using namespace Tessarix;
using Clock = std::chrono::steady_clock;

namespace {

// A guard against a hang, never a measure of speed.
constexpr std::chrono::seconds kHangGuard{120};

// The defaults serve a run without arguments. A disruptPercent of 0 plays every game out, and 100
// disrupts every one.
struct Options {
    int games = 300;
    unsigned seed = 1;
    int disruptPercent = 30;
    int level = 0;  // 0: levels 1 to 3 in turn
    std::string data = TESSARIX_DATA_DIR;
    bool list = false;  // a line for every game
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: soak_games [--games N] [--seed S] [--disrupt PERCENT] [--level L] "
                 "[--data DIR] [--list]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--list") {
            options.list = true;
            continue;
        }
        if (i + 1 == argc) Usage();
        const char* value = argv[++i];
        if (name == "--games") {
            options.games = std::atoi(value);
        } else if (name == "--seed") {
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        } else if (name == "--level") {
            options.level = std::atoi(value);
            // atoi gives 0 for text that is no number, so such a level is turned away here and
            // cannot pass as the default 0, which means levels in turn.
            if (options.level < 1 || options.level > 4) Usage();
        } else if (name == "--disrupt") {
            options.disruptPercent = std::atoi(value);
        } else if (name == "--data") {
            options.data = value;
        } else {
            Usage();
        }
    }
    return options;
}

// What the driver does to a game once it is started. The values are also the keys of disruptions_,
// so their order here is the order of the tally in the report.
enum class Disruption { None, Stop, NewGame, StopAtResults };

const char* NameOf(Disruption d) {
    switch (d) {
        case Disruption::None:
            return "played out";
        case Disruption::Stop:
            return "stopped";
        case Disruption::NewGame:
            return "replaced by a new game";
        case Disruption::StopAtResults:
            return "stopped at the winner board";
    }
    return "";
}

// Exits the process on the spot: std::exit does not unwind the stack, so ~SoakRun does not run and
// does not try to stop a thread that may be stuck.
[[noreturn]] void Hang(const std::string& what) {
    std::fprintf(stderr, "HANG: %s did not end within %lld s\n", what.c_str(),
                 static_cast<long long>(kHangGuard.count()));
    std::exit(2);
}

// Drives the games from the main thread while the hooks call the audit on the game thread. Members
// are destroyed in reverse order of declaration, so the audit, the link and the game go before the
// board, settings and dictionaries they refer to.
class SoakRun {
public:
    explicit SoakRun(const Options& options) : options_(options), random_(options.seed) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(options.data)) {
            const std::string name = entry.path().filename().string();
            const std::string extension = entry.path().extension().string();
            if (extension == ".tbl") tables_.push_back(name);
            if (extension == ".tbl" || extension == ".dic" || extension == ".leaves") {
                fs::copy_file(entry.path(), folder_.Path() / name);
            }
        }
        // directory_iterator gives no fixed order. Sorting makes the same draw in Configure pick
        // the same table on each run with the same files.
        std::sort(tables_.begin(), tables_.end());
        for (const char* language : {"english", "russian"}) {
            dictionaries_[language].Load(folder_.File(std::string(language) + ".dic"));
        }
        settings_ = std::make_unique<Settings>(InstallRegistry{true, folder_.Path().string()});
        GameOptions gameOptions;
        gameOptions.computerPause = std::chrono::milliseconds(0);
        // The game reads its seeds through these clocks in place of the system time, so draws from
        // random_ decide the bag and the exchanges. The seeds are atomic because Configure can
        // write them while the previous game is still running on its thread.
        gameOptions.bagClock = [this] { return bagSeed_.load(); };
        gameOptions.exchangeClock = [this] { return exchangeSeed_.load(); };
        game_ = std::make_unique<Game>(board_, *settings_, texts_, gameOptions);
        link_ = std::make_unique<TestSupport::FakeScreenLink>(*game_, *settings_);
        audit_ = std::make_unique<Soak::GameAudit>(*game_, *settings_, *link_, dictionaries_);
        // The hooks are in place before SetScreen hands the link to the game, so the audit misses
        // no screen call.
        link_->onRedraw = [this] { audit_->AfterMove(); };
        link_->onCaptions = [this] { audit_->AfterTurn(); };
        game_->SetScreen(link_.get());
    }

    ~SoakRun() {
        // Stopping comes first, so the game is no longer playing when it loses its screen and when
        // the audit behind the hooks is destroyed.
        game_->StopGame();
        game_->SetScreen(nullptr);
    }

    // Plays the games one after another and returns the exit code from Report. Each pass makes
    // sure a game was started, picks its fate at random, carries that out and checks what is left.
    int Run() {
        const Clock::time_point start = Clock::now();
        bool started = false;  // a new-game request already started this game
        for (int i = 0; i < options_.games; ++i) {
            if (!started) {
                Configure(i);
                // The event may still be set from the game before. AwaitEnd and CheckStopped read
                // it as the sign that this game showed its results, so it is cleared before the
                // start.
                link_->resultsSet.Reset();
                game_->StartGame();
            }
            started = false;
            const Disruption disruption = ChooseDisruption();
            ++disruptions_[disruption];
            switch (disruption) {
                case Disruption::None:
                    AwaitEnd(i);
                    break;
                case Disruption::Stop:
                    std::this_thread::sleep_for(RandomDelay());
                    game_->StopGame();
                    CheckStopped(i, true);
                    break;
                case Disruption::NewGame:
                    std::this_thread::sleep_for(RandomDelay());
                    // The last game has no successor to replace it, so it is simply stopped,
                    // though the tally still counts it as replaced.
                    if (i + 1 < options_.games) {
                        // Game i may still be playing here, so the new settings go in as pending
                        // ones. Setting started keeps the next pass from configuring and starting
                        // game i + 1 again.
                        Configure(i + 1);
                        link_->resultsSet.Reset();
                        game_->StartGame();  // stops game i on the way
                        started = true;
                    } else {
                        game_->StopGame();
                        CheckStopped(i, true);
                    }
                    break;
                case Disruption::StopAtResults:
                    // This case waits for resultsPending and not for an idle thread, so the stop
                    // lands at the winner board and not during play. Afterwards the event is
                    // cleared and the block lifted, ready for the next game.
                    link_->BlockResults(true);
                    if (!link_->resultsPending.WaitFor(kHangGuard)) Hang("a game");
                    game_->StopGame();
                    CheckStopped(i, false);
                    link_->resultsPending.Reset();
                    link_->BlockResults(false);
                    break;
            }
            if ((i + 1) % 50 == 0) {
                std::printf("%d games, %.1f s\n", i + 1,
                            std::chrono::duration<double>(Clock::now() - start).count());
                std::fflush(stdout);
            }
        }
        // Brings the last game to rest before the counts for the whole run are read. The two
        // checks below name no game, as they are made once, after the last one.
        game_->StopGame();
        if (link_->Count("EndProgram") != 0) audit_->AddFault("the game asked to end the program");
        if (!link_->Boxes().empty()) audit_->AddFault("a computer game showed a message box");
        return Report(std::chrono::duration<double>(Clock::now() - start).count());
    }

private:
    // Takes five draws from random_ in a fixed order. How many draws are made elsewhere does not
    // depend on timing, so the same seed, options and data give the same set-ups, while the
    // moments of interruption still vary.
    void Configure(int i) {
        GameSettings s;
        s.firstPlayer = SeatKind::Computer;
        s.firstPlayerName = "North";
        s.secondPlayer = SeatKind::Computer;
        s.secondPlayerName = "South";
        // Language changes with each game and level with each pair, so six games cover both
        // languages at levels 1 to 3: games 0 and 1 play at level 1, 4 and 5 at level 3, and game
        // 6 starts over.
        s.language = i % 2 == 0 ? LanguageKind::English : LanguageKind::Russian;
        s.level = static_cast<Level>(options_.level > 0 ? options_.level : 1 + (i / 2) % 3);
        s.bagSize = static_cast<int>(random_() % LetterSet::kPoolSizes);
        s.table = tables_[random_() % tables_.size()];
        s.rackSize = 5 + static_cast<int>(random_() % 3);
        settings_->SetPending(s);
        bagSeed_ = static_cast<std::uint32_t>(random_());
        exchangeSeed_ = static_cast<std::uint32_t>(random_());
    }

    // The roll runs from 0 to 99, so at 30 percent the rolls 0 to 29 disrupt and are shared about
    // evenly among the three kinds.
    Disruption ChooseDisruption() {
        const int roll = static_cast<int>(random_() % 100);
        if (roll >= options_.disruptPercent) return Disruption::None;
        switch (random_() % 3) {
            case 0:
                return Disruption::Stop;
            case 1:
                return Disruption::NewGame;
            default:
                return Disruption::StopAtResults;
        }
    }

    // Anywhere from the set-up to a little past a typical game's end.
    std::chrono::microseconds RandomDelay() {
        const double typical = playedOut_ > 0 ? playedSeconds_ / playedOut_ : 0.1;
        // One and a half times the mean length of the games played out, in microseconds. Before
        // there is one, 0.1 s gives 150001, so delays run from 0 to 150000. The added 1 keeps the
        // divisor above zero.
        const auto longest = static_cast<long long>(typical * 1.5e6) + 1;
        return std::chrono::microseconds(static_cast<long long>(random_() % longest));
    }

    void AwaitEnd(int i) {
        const Clock::time_point start = Clock::now();
        // The thread going idle is the sign of the end, so the record and the results are read
        // once the game has stopped changing them.
        if (!game_->ThreadIdleEvent().WaitFor(kHangGuard)) Hang("game " + std::to_string(i));
        playedSeconds_ += std::chrono::duration<double>(Clock::now() - start).count();
        ++playedOut_;
        const std::string at = "game " + std::to_string(i) + ": ";
        const std::vector<Soak::GameRecord> records = audit_->Records();
        const Soak::GameRecord& game = records.back();
        if (!game.over) audit_->AddFault(at + "the game ended before an end condition held");
        if (!link_->resultsSet.IsSet()) {
            audit_->AddFault(at + "no results were shown");
            return;
        }
        const int first = game.scores[1];
        const int second = game.scores[2];
        // A draw puts the Friendship text where the winner's name would be. Scores of 210 and 195
        // expect North, North, South, 210, 195.
        const std::string winner = first > second   ? "North"
                                   : second > first ? "South"
                                                    : texts_.GetText(Text::Friendship);
        const TestSupport::FakeScreenLink::Results expected{
            winner, "North", "South", std::to_string(first), std::to_string(second)};
        if (link_->LastResults() != expected) audit_->AddFault(at + "wrong results shown");
    }

    // After a stop: no game runs and the controller is idle; a stop during play also empties
    // the board and releases the game.
    void CheckStopped(int i, bool duringPlay) {
        const std::string at = "game " + std::to_string(i) + " after a stop: ";
        if (game_->IsRunning()) audit_->AddFault(at + "still running");
        if (!game_->ThreadIdleEvent().IsSet()) audit_->AddFault(at + "the thread is not idle");
        if (!game_->GameEndedEvent().IsSet()) audit_->AddFault(at + "the game has not ended");
        if (duringPlay && link_->resultsSet.IsSet()) return;  // it ended before the stop came
        if (duringPlay && (board_.Rows() != 0 || game_->PlayerAt(1) || game_->Bag())) {
            audit_->AddFault(at + "the game was not released");
        }
    }

    // Adds up the audit's records and prints the totals. Faults are printed whether or not --list
    // is on, and a single one turns the exit code from 0 to 1.
    int Report(double seconds) {
        const std::vector<Soak::GameRecord> records = audit_->Records();
        long turns = 0, moves = 0, passes = 0, exchanges = 0, regains = 0;
        int overs = 0, byPasses = 0, faults = 0;
        std::map<std::string, int> perLanguageLevel;
        for (std::size_t g = 0; g < records.size(); ++g) {
            const Soak::GameRecord& r = records[g];
            turns += r.turns;
            moves += r.moves;
            passes += r.passes;
            exchanges += r.exchanges;
            regains += r.jokerRegains;
            overs += r.over ? 1 : 0;
            byPasses += r.endedByPasses ? 1 : 0;
            ++perLanguageLevel[r.language + " level " + std::to_string(r.level)];
            if (options_.list) {
                std::printf(
                    "game %zu: %s, level %d, %s, bag %d, hand %d: %d turns, %d moves%s, "
                    "%d tiles left in the bag, %d on the racks\n",
                    g, r.language.c_str(), r.level, r.table.c_str(), r.pool, r.hand, r.turns,
                    r.moves,
                    !r.over           ? ", interrupted"
                    : r.endedByPasses ? ", ended by six turns without a tile"
                                      : ", played out",
                    r.bagLeft, r.rackTiles);
            }
            for (const std::string& fault : r.faults) {
                ++faults;
                std::printf("FAULT game %zu (%s, level %d, %s, bag %d, hand %d): %s\n", g,
                            r.language.c_str(), r.level, r.table.c_str(), r.pool, r.hand,
                            fault.c_str());
            }
        }
        std::printf(
            "\n%zu games begun in %.1f s (seed %u): %d reached their end (%d by six "
            "turns without a tile)\n",
            records.size(), seconds, options_.seed, overs, byPasses);
        // The tally holds just the kinds that were drawn, since counting is what creates an entry.
        for (const auto& [disruption, count] : disruptions_) {
            std::printf("  %-28s %d\n", NameOf(disruption), count);
        }
        for (const auto& [key, count] : perLanguageLevel) {
            std::printf("  %-28s %d games\n", key.c_str(), count);
        }
        std::printf("%ld turns: %ld moves (%ld taking a joker back), %ld exchanges, %ld passes\n",
                    turns, moves, regains, exchanges, passes);
        std::printf("%d faults\n", faults);
        return faults == 0 ? 0 : 1;
    }

    Options options_;
    std::mt19937 random_;
    TestSupport::TempDir folder_;
    std::vector<std::string> tables_;
    std::map<std::string, Dictionary> dictionaries_;
    std::atomic<std::uint32_t> bagSeed_{0};
    std::atomic<std::uint32_t> exchangeSeed_{0};
    std::unique_ptr<Settings> settings_;
    TextTable texts_{"english"};
    Board board_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<TestSupport::FakeScreenLink> link_;
    std::unique_ptr<Soak::GameAudit> audit_;
    std::map<Disruption, int> disruptions_;
    // Fed by AwaitEnd and read by RandomDelay. Disrupted games are left out, as their shortened
    // times would pull the mean down.
    double playedSeconds_ = 0;
    int playedOut_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    return SoakRun(options).Run();
}
