/*
 * Lists the letter strings a rack can spell from the root of the word index, each linked to the
 * string it extends by one letter. The constructor copies the rack, lets Walk collect the strings
 * depth first, then renumbers them by length. Walk borrows tiles from the shared counts and gives
 * them back, so the counts are whole again when it ends.
 */
#include "ai/RackPrefixes.h"

#include <algorithm>
#include <bit>

namespace Tessarix {

RackPrefixes::RackPrefixes(const WordIndex& index, const LetterCounts& counts, int longest)
    : index_(index), longest_(longest) {
    const int letters = std::min(index.Letters().Length(), WordIndex::kMaxLetters);
    for (int code = 0; code < letters; ++code)
        counts_[code] = counts[code];
    jokers_ = counts[index.Letters().JokerCode()];

    prefixes_.reserve(1024);
    const WordIndex::Node& root = index.At(WordIndex::kRoot);
    prefixes_.push_back({WordIndex::kRoot, root.childMask, root.firstChild, 0, 0, 0, false});
    Walk(0, 0);

    // Renumber shortest first, so that callers read the list front to back.
    std::vector<std::uint32_t> firstOfLength(static_cast<std::size_t>(longest_) + 2, 0);
    // A counting sort: depths 0, 1, 2, 1 in walking order give the starts 0, 1, 3 and the new
    // numbers 0, 1, 3, 2.
    for (const Prefix& prefix : prefixes_)
        ++firstOfLength[prefix.depth + 1];
    for (std::size_t d = 1; d < firstOfLength.size(); ++d)
        firstOfLength[d] += firstOfLength[d - 1];
    std::vector<std::uint32_t> renumbered(prefixes_.size());
    for (std::uint32_t id = 0; id < prefixes_.size(); ++id) {
        renumbered[id] = firstOfLength[prefixes_[id].depth]++;
    }
    std::vector<Prefix> sorted(prefixes_.size());
    for (std::uint32_t id = 0; id < prefixes_.size(); ++id) {
        Prefix& prefix = sorted[renumbered[id]];
        prefix = prefixes_[id];
        // The parent is still a number from the walk and must be translated too; the root stays
        // its own parent, 0.
        prefix.parent = renumbered[prefix.parent];
    }
    prefixes_ = std::move(sorted);
}

void RackPrefixes::Walk(std::uint32_t parent, int depth) {
    if (depth >= longest_) return;
    // Copied out, because push_back below may move the list.
    const std::uint32_t childMask = prefixes_[parent].childMask;
    const std::uint32_t firstChild = prefixes_[parent].firstChild;
    for (std::uint32_t mask = childMask; mask; mask &= mask - 1) {
        const int code = std::countr_zero(mask);
        const bool own = counts_[code] > 0;
        if (!own && jokers_ == 0) continue;
        const std::uint32_t child = firstChild + WordIndex::Rank(childMask, code);
        const WordIndex::Node& n = index_.At(child);
        // `own` stays fixed across the recursion, so the same counter gets the tile back.
        own ? --counts_[code] : --jokers_;
        prefixes_.push_back({child, n.childMask, n.firstChild, parent,
                             static_cast<std::uint8_t>(depth + 1), static_cast<std::uint8_t>(code),
                             !own});
        Walk(static_cast<std::uint32_t>(prefixes_.size() - 1), depth + 1);
        own ? ++counts_[code] : ++jokers_;
    }
}

}  // namespace Tessarix
