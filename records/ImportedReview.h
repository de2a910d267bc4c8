#pragma once
// The review of another program's game: every turn the file gives a rack for, beside the
// highest-scoring placement our generator finds for that board and rack, scored by our rules.
// Both seats count as players to review.

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameReview.h"
#include "records/ImportedReplay.h"

namespace Tessarix {

class WordIndex;

// `positions` are ReplayImported's for the game. Nothing when stopped.
std::optional<GameReview> ReviewImported(const ImportedGame& game,
                                         const std::vector<ImportedPosition>& positions,
                                         std::shared_ptr<const WordIndex> index,
                                         const std::atomic<bool>* stop = nullptr);

}  // namespace Tessarix
