#pragma once
// The hints each player asked for in a game, as one line for the scoresheet and the winner
// board: "Ann 2, Bob 0" (8-bit names), or nothing when no hint was used.

#include <string>

#include "game/GameRecord.h"

namespace Tessarix {

std::string HintCountLine(const GameRecord& record);

}  // namespace Tessarix
