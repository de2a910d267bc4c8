#include "game/PlayerFactory.h"

#include "ai/ComputerPlayer.h"
#include "ai/LeaveValues.h"
#include "ai/WordIndex.h"
#include "dictionary/Dictionary.h"
#include "game/HumanPlayer.h"
#include "game/ScreenLink.h"

namespace Tessarix {

std::unique_ptr<Player> MakePlayer(const SeatSetting& seat, const std::string& name,
                                   const SeatContext& context) {
    if (seat == SeatKind::Computer) {
        ComputerOptions options;
        // The search takes the level as its number: 1 and below easy, 2 and above normal.
        options.difficult = static_cast<int>(context.difficult);
        options.pause = context.computerPause;
        options.clock = context.exchangeClock;
        options.cursor = &context.screen;
        options.pool = context.pool;
        const std::string& path = context.dictionary.Path();
        options.index = path.empty() ? WordIndex::For(context.dictionary, context.letters)
                                     : WordIndex::Cached(context.dictionary, context.letters,
                                                         WordIndex::CachePathFor(path));
        if (context.difficult == Level::Expert) {
            options.leaves = LeaveValues::Beside(path, context.letters);
        }
        return std::make_unique<ComputerPlayer>(name, context.board, context.dictionary,
                                                context.letters, context.handSize, context.signals,
                                                options);
    }
    return std::make_unique<HumanPlayer>(name, context.board, context.dictionary, context.letters,
                                         context.handSize, context.texts, context.signals,
                                         context.screen);
}

}  // namespace Tessarix
