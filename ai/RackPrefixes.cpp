#include "ai/RackPrefixes.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace Tessarix {

RackPrefixes::RackPrefixes(const WordIndex& index, const LetterCounts& counts, int longest)
    : index_(index), longest_(longest) {
    const int letters = std::min(index.Letters().Length(), WordIndex::kMaxLetters);
    for (int code = 0; code < letters; ++code) {
        counts_[code] = counts[code];
    }
    jokers_ = counts[index.Letters().JokerCode()];
    prefixes_.push_back(Prefix{});
    Walk(0, 0);

    // Group by the letter that may follow, shortest prefix first within each letter.
    std::vector<std::uint32_t> firstOfDepth(static_cast<std::size_t>(longest_) + 2, 0);
    for (const Prefix& prefix : prefixes_) ++firstOfDepth[prefix.depth + 1];
    for (std::size_t d = 1; d < firstOfDepth.size(); ++d) firstOfDepth[d] += firstOfDepth[d - 1];
    std::vector<std::uint32_t> order(prefixes_.size());
    for (std::uint32_t id = 0; id < order.size(); ++id) order[firstOfDepth[prefixes_[id].depth]++] = id;
    for (std::uint32_t id : order) {
        for (std::uint32_t mask = index_.At(prefixes_[id].node).childMask; mask; mask &= mask - 1) {
            ++begin_[std::countr_zero(mask) + 1];
        }
    }
    for (int code = 0; code < WordIndex::kMaxLetters; ++code) begin_[code + 1] += begin_[code];
    byLetter_.resize(begin_[WordIndex::kMaxLetters]);
    std::uint32_t fill[WordIndex::kMaxLetters];
    std::copy(begin_, begin_ + WordIndex::kMaxLetters, fill);
    for (std::uint32_t id : order) {
        for (std::uint32_t mask = index_.At(prefixes_[id].node).childMask; mask; mask &= mask - 1) {
            byLetter_[fill[std::countr_zero(mask)]++] = id;
        }
    }
}

void RackPrefixes::Walk(std::uint32_t parent, int depth) {
    if (depth >= longest_) return;
    const std::uint32_t node = prefixes_[parent].node;
    const WordIndex::Node& n = index_.At(node);
    for (std::uint32_t mask = n.childMask; mask; mask &= mask - 1) {
        const int code = std::countr_zero(mask);
        const bool own = counts_[code] > 0;
        if (!own && jokers_ == 0) continue;
        const std::uint32_t child = n.firstChild + WordIndex::Rank(n.childMask, code);
        own ? --counts_[code] : --jokers_;
        prefixes_.push_back({child, parent, static_cast<std::uint8_t>(depth + 1),
                             static_cast<std::uint8_t>(code), !own});
        Walk(static_cast<std::uint32_t>(prefixes_.size() - 1), depth + 1);
        own ? ++counts_[code] : ++jokers_;
    }
}

}  // namespace Tessarix
