#pragma once
// The scoresheet of a record as rich text: every turn (who, the words with their points or the
// exchange or pass, the move's score and both running totals), the take-backs and the hints,
// then the tiles the player at the device has not seen. Shown by the scoresheet and, with one
// turn marked, by the replay of a kept game.

#include <QString>

#include <vector>

#include "game/GameRecord.h"

namespace Tessarix {

// The text number of "Ann took back 2 turns" in the form the count asks for in either language
// (%1 the name, %2 the count).
int TakeBackForm(int undone);

// Without `unseen` the unseen tiles are left out; `marked` (from 1) is the row shown
// highlighted. Every row holds the anchor "turnN".
QString ScoresheetHtml(const GameRecord& record, const std::vector<int>* unseen, int marked = 0);

}  // namespace Tessarix
