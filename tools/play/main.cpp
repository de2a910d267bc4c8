// tessarix-play: whole games of the computer against itself, played as a Match, each
// computer seat working out its move from the position, without a window. See Arguments.h for the
// command line.
//
// Output, one line per game, then the tally; A and B are the players in the order listed:
//   game 1 312 287 41          SCORE_A SCORE_B TURNS
//   game 2 250 301 38          (B started this one)
//   wins 1 1 draws 0
// A bad argument, a missing file or a record that cannot be written: a message on standard
// error and exit status 2.

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SharedData.h"
#include "ai/OffensiveWords.h"
#include "core/BoardTableFile.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "core/FileReplace.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/ComputerSeat.h"
#include "game/Match.h"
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

// One game; `swapped` puts B in the first seat. The match is driven here, turn by turn: each
// computer seat works out its move from the position, and the match plays it.
Outcome PlayOne(const Play::Arguments& arguments, Settings& settings, std::uint32_t seed,
                bool swapped) {
    const int a = swapped ? 1 : 0;  // A's seat, from 0
    int levels[2];
    levels[a] = arguments.levels[0];
    levels[1 - a] = arguments.levels[1];

    GameSettings s = settings.Pending();
    s.firstPlayer = s.secondPlayer = SeatKind::Computer;
    s.firstPlayerName = swapped ? "B" : "A";
    s.secondPlayerName = swapped ? "A" : "B";
    s.language = LanguageSetting::Read(arguments.language);
    s.bagSize = arguments.bag;
    s.table = arguments.table;
    s.level = static_cast<Level>(arguments.levels[0]);
    s.rackSize = arguments.hand;
    if (arguments.avoidOffensive) s.avoidOffensiveWords = *arguments.avoidOffensive;
    settings.SetPending(s);
    settings.ApplyPendingSettings();

    RecordSettings recorded;
    recorded.language = settings.Language() == LanguageKind::Russian ? "russian" : "english";
    recorded.table = settings.Table();
    recorded.bag = settings.BagSize();
    recorded.hand = settings.RackSize();
    recorded.seats[0] = {SeatKind::Computer, levels[0], settings.FirstPlayerName()};
    recorded.seats[1] = {SeatKind::Computer, levels[1], settings.SecondPlayerName()};

    Dictionary dictionary;
    dictionary.Load(settings.DictionaryPath(), settings.Letters());
    LoadUserWords(dictionary, settings.UserWordsPath());
    const auto avoided =
        settings.AvoidOffensiveWords() ? OffensiveWords::Beside(dictionary.Path()) : nullptr;

    const TextTable texts("english");
    HeadlessScreen screen;
    Match match(recorded, seed, ReadBoardTable(settings.TablePath()), dictionary, texts);
    std::unique_ptr<ComputerSeat> seats[2];
    for (int seat = 0; seat < 2; ++seat) {
        ComputerSeatOptions options;
        options.level = levels[seat];
        options.exchangeClock = [seed] { return seed; };
        options.avoided = avoided;
        seats[seat] = std::make_unique<ComputerSeat>(recorded.seats[seat].name, dictionary,
                                                     recorded, texts, screen, options);
    }
    while (!match.Over() && screen.Message().empty()) {
        const int seat = match.Current();
        const std::optional<TurnMove> move = seats[seat - 1]->Move(match.Position(), seat);
        if (!move) throw PlayError("the computer found no move");
        try {
            match.Play(seat, *move);
        } catch (const Exception& refused) {
            throw PlayError("the computer's move " + FormatMove(*move, match.Letters()) +
                            " was refused: " + Cp1251ToUtf8(refused.Message()));
        }
    }
    if (!screen.Message().empty()) throw PlayError(Cp1251ToUtf8(screen.Message()));

    Outcome outcome;
    outcome.record = match.Record();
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
