/*
 * Tallies the rack by tile code in one pass, skipping codes below 0 or beyond the joker's.
 */
#include "ai/LetterCounts.h"

namespace Tessarix {

LetterCounts CountLetters(const std::vector<int>& rack, const LetterSet& letters) {
    LetterCounts counts(static_cast<std::size_t>(letters.JokerCode()) + 1, 0);
    for (int code : rack) {
        if (code >= 0 && code <= letters.JokerCode()) ++counts[code];
    }
    return counts;
}

}  // namespace Tessarix
