#pragma once
// The beginnings of words that the rack alone can lay: every path of the word index that the
// rack's letters (jokers standing for any letter) can spell, up to a length. Found once per
// turn, they are the letters that a word may have in front of a letter group on the board.

#include <cstdint>
#include <span>
#include <vector>

#include "ai/LetterCounts.h"
#include "ai/WordIndex.h"

namespace Tessarix {

class RackPrefixes {
public:
    struct Prefix {
        std::uint32_t node = WordIndex::kRoot;
        // A copy of the node's children, so that looking for a continuation reads no node.
        std::uint32_t childMask = 0;
        std::uint32_t firstChild = 0;
        std::uint32_t parent = 0;
        std::uint8_t depth = 0;
        std::uint8_t code = 0;  // the last letter
        bool joker = false;     // the last letter is laid by a joker
    };

    // counts: the rack, joker last. A letter is laid by its own tile while one is left, else
    // by a joker, which never loses a word that the rack covers.
    RackPrefixes(const WordIndex& index, const LetterCounts& counts, int longest);

    // Prefixes are numbered shortest first, the empty one being 0.
    const Prefix& At(std::uint32_t id) const { return prefixes_[id]; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(prefixes_.size()); }

private:
    void Walk(std::uint32_t parent, int depth);

    const WordIndex& index_;
    int longest_;
    int jokers_ = 0;
    int counts_[WordIndex::kMaxLetters] = {};
    std::vector<Prefix> prefixes_;
};

}  // namespace Tessarix
