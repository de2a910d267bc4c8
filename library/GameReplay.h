#pragma once
// A kept game played through once for its replay view: the position after every turn, from
// the deal (0) to the last. A record that stops replaying (a word since taken out of the
// player's own list, a table file gone) keeps the positions up to there and says why.

#include <string>
#include <vector>

#include "game/GameRecord.h"
#include "game/RecordReplay.h"

namespace Tessarix {

struct ReplayedGame {
    std::vector<ReplayPosition> positions;  // positions[k]: after k turns
    std::string failure;                    // 8-bit; empty when every turn replayed
};

// With the table file, dictionary and own words of `folder` (ending with "/").
ReplayedGame ReplayKeptGame(const GameRecord& record, const std::string& folder);

}  // namespace Tessarix
