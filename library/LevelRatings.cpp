#include "library/LevelRatings.h"

namespace Tessarix {

std::optional<Glicko2Rating> LevelRating(int level) {
    // From tools/calibrate/level_ratings.py over tessarix-play tournaments between the levels
    // (docs/library.md); level 2, the default, is fixed at 1500, where a new player starts.
    // The deviation is twice the fit's standard error, never below 30.
    switch (level) {
        case 1:
            return Glicko2Rating{1075, 32, 0.06};
        case 2:
            return Glicko2Rating{1500, 30, 0.06};
        // The hard level chooses its moves as the normal one does: it measured the same.
        case 3:
            return Glicko2Rating{1511, 30, 0.06};
        // Measured through the expert of one-line moves (level 8), whom it beats 96 times in 100:
        // it wins every game against the lower levels.
        case 4:
            return Glicko2Rating{2710, 64, 0.06};
        default:
            return std::nullopt;
    }
}

}  // namespace Tessarix
