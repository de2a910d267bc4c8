#include "ai/LetterCounts.h"

namespace Tessarix {

LetterCounts CountLetters(const std::vector<int>& rack, const LetterSet& letters) {
    LetterCounts counts(static_cast<std::size_t>(letters.JokerCode()) + 1, 0);
    for (int code : rack) {
        if (code >= 0 && code <= letters.JokerCode()) ++counts[code];
    }
    return counts;
}

bool RackCovers(const LetterCounts& counts, std::string_view letters, const LetterSet& set) {
    LetterCounts left = counts;
    for (char letter : letters) {
        const int code = set.LetterCode(letter);
        if (code < 0) return false;
        --left[code];
    }
    int shortfall = 0;
    for (int code = 0; code < set.JokerCode(); ++code) {
        if (left[code] < 0) shortfall -= left[code];
    }
    return left[set.JokerCode()] >= shortfall;
}

}  // namespace Tessarix
