#pragma once
// The fixed ratings of the computer's levels, which a player's rating is measured against.
// Measured by tournaments of the levels against each other (docs/library.md says how); the
// deviation says how far each may be off.

#include <optional>

#include "library/Glicko2.h"

namespace Tessarix {

// The level's rating and deviation; none for a level without one (such as the measuring seat).
std::optional<Glicko2Rating> LevelRating(int level);

}  // namespace Tessarix
