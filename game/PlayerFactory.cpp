#include "game/PlayerFactory.h"

#include <mutex>
#include <set>

#include "ai/ComputerPlayer.h"
#include "ai/LeaveValues.h"
#include "ai/WordIndex.h"
#include "dictionary/Dictionary.h"
#include "game/ComputerMoveCheck.h"
#include "game/HumanPlayer.h"
#include "game/ScreenLink.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

// The expert plays on without its tile values, weaker; the player hears it once per file and
// run of the program, not at every game.
void ReportUnusableLeaves(const SeatContext& context, const std::string& problem) {
    static std::mutex mutex;
    static std::set<std::string> told;
    {
        std::lock_guard lock(mutex);
        if (!told.insert(problem).second) return;
    }
    context.screen.ShowMessageBox(context.texts.GetText(Text::LeavesUnusable) + problem,
                                  context.texts.GetText(Text::Warning), ScreenLink::Buttons::Ok);
}

}  // namespace

std::unique_ptr<Player> MakePlayer(const SeatSetting& seat, const std::string& name,
                                   const SeatContext& context) {
    if (seat == SeatKind::Computer) {
        ComputerOptions options;
        // The search takes the level as its number: 1 and below easy, 2 and above normal.
        options.difficult = static_cast<int>(context.level);
        options.pause = context.computerPause;
        options.clock = context.exchangeClock;
        options.cursor = &context.screen;
        options.pool = context.bagSize;
        // What the seat itself holds on to, not the context, which is gone after the call.
        options.judge = [&board = context.board, &dictionary = context.dictionary,
                         &letters = context.letters,
                         &texts = context.texts](const std::vector<TilePlacement>& move,
                                                 const std::vector<int>& rack, bool firstMove) {
            return ComputerMoveRefusal(board, dictionary, letters, texts, move, rack, firstMove);
        };
        const std::string& path = context.dictionary.Path();
        options.avoided = context.avoided;
        options.index = path.empty()
                            ? WordIndex::For(context.dictionary, context.letters, context.avoided)
                            : WordIndex::Cached(context.dictionary, context.letters,
                                                WordIndex::CachePathFor(path), context.avoided);
        if (context.level == Level::Expert || options.difficult == kOneLineExpertLevel) {
            std::string problem;
            options.leaves = LeaveValues::Beside(path, context.letters, problem);
            if (!problem.empty()) ReportUnusableLeaves(context, problem);
        }
        return std::make_unique<ComputerPlayer>(name, context.board, context.dictionary,
                                                context.letters, context.rackSize, context.signals,
                                                options);
    }
    return std::make_unique<HumanPlayer>(name, context.board, context.dictionary, context.letters,
                                         context.rackSize, context.texts, context.signals,
                                         context.screen);
}

}  // namespace Tessarix
