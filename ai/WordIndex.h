#pragma once
// A letter tree over the dictionary's words, built once per dictionary revision, so that the
// move search can follow the rack's letters instead of reading every word. Each word stays in
// the dictionary's flat strings; a tree node only records which dictionary entries (length,
// index) end there, twins included, so the search can put its finds back into dictionary order.
//
// Words holding a character outside the alphabet are left out: no tile can show it. Only the
// first WordCount(length) words of a length are indexed, as they are all the search may read.
// The words of an offensive-word list, when one is given, are left out too: the computer never
// finds them, while the dictionary (and so the move checker) keeps them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ai/OffensiveWords.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {

class WordIndex {
public:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // One bit per letter code in a node's child mask.
    static constexpr int kMaxLetters = 32;

    // Nodes lie level by level, so the short beginnings that every search reads share a few
    // cache lines; a node's children lie side by side in code order.
    struct Node {
        std::uint32_t childMask = 0;  // bit c: a child for letter code c
        std::uint32_t firstChild = 0;
        std::uint32_t lengthsBelow = 0;  // bit n: a word of n letters ends at or below the node
        // The dictionary index of the word ending here; with kTwins set, the place in the twin
        // list of the indices of a word stored more than once.
        std::uint32_t word = 0;
    };
    static constexpr std::uint32_t kTwins = 0x80000000u;

    // The position among a node's children of the child for a code present in the mask.
    static std::uint32_t Rank(std::uint32_t mask, int code) {
        return CountBits(mask & ((1u << code) - 1));
    }
    static std::uint32_t CountBits(std::uint32_t bits) {
#if defined(__POPCNT__)
        return static_cast<std::uint32_t>(__builtin_popcount(bits));
#else
        // Without the instruction the library call costs more than this.
        bits = bits - ((bits >> 1) & 0x55555555u);
        bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
        return (((bits + (bits >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
#endif
    }

    using Avoided = std::shared_ptr<const OffensiveWords>;

    // The index of the dictionary as it is now, without the avoided words, shared with every
    // other caller that asks while the dictionary's revision and the avoided words stay the same.
    static std::shared_ptr<const WordIndex> For(const Dictionary& dictionary,
                                                const LetterSet& letters,
                                                Avoided avoided = nullptr);
    // The same, kept in a cache file between runs: read from it when it was made from the same
    // words, otherwise built and written there (a cache that cannot be written only costs the
    // build next time). Shared as For shares it.
    static std::shared_ptr<const WordIndex> Cached(const Dictionary& dictionary,
                                                   const LetterSet& letters,
                                                   const std::string& cachePath,
                                                   Avoided avoided = nullptr);
    // The cache file of a dictionary: beside it ("english.dic.index"), or in the cache folder
    // when one is set (an installation for every user, whose dictionaries are read-only).
    static std::string CachePathFor(const std::string& dictionaryPath);
    // Set once at start-up; empty for beside the dictionary.
    static void SetCacheFolder(const std::string& folder);
    // What a cache file must have been made from: the counted words of every length, the
    // alphabet and the avoided words.
    static std::uint64_t ContentKey(const Dictionary& dictionary, const LetterSet& letters,
                                    const OffensiveWords* avoided = nullptr);

    WordIndex(const Dictionary& dictionary, const LetterSet& letters, Avoided avoided = nullptr);

    std::uint64_t Revision() const {
        return revision_;
    }
    const LetterSet& Letters() const {
        return letters_;
    }
    // The words left out (none when null); whoever reads the dictionary beside the index, as
    // the cross-word check of the move search does, must leave them out as well.
    const Avoided& AvoidedWords() const {
        return avoided_;
    }
    bool Avoids(std::string_view word) const {
        return avoided_ && avoided_->Contains(word);
    }
    // Made from this revision of the dictionary and these letters, without these words.
    bool MadeFrom(const Dictionary& dictionary, const LetterSet& letters,
                  const OffensiveWords* avoided) const;
    const Node& At(std::uint32_t node) const {
        return nodes_[node];
    }
    std::uint32_t Child(std::uint32_t node, int code) const {
        const Node& n = nodes_[node];
        const std::uint32_t bit = 1u << code;
        if ((n.childMask & bit) == 0) return kNone;
        return n.firstChild + Rank(n.childMask, code);
    }
    // The dictionary indices, ascending, of a word stored more than once (Node::word without
    // kTwins).
    std::span<const std::uint32_t> Twins(std::uint32_t place) const {
        return {twins_.data() + place + 1, twins_.data() + place + 1 + twins_[place]};
    }
    // Calls f(index) for each dictionary entry of the word ending at the node, in dictionary
    // order. The node must end a word.
    template <class F>
    void ForEachEntry(const Node& n, F&& f) const {
        if ((n.word & kTwins) == 0) {
            f(n.word);
            return;
        }
        for (const std::uint32_t index : Twins(n.word & ~kTwins))
            f(index);
    }
    // Whether a word of `length` letters ends at a node of that depth.
    static bool EndsWord(const Node& n, int length) {
        return (n.lengthsBelow >> length) & 1u;
    }
    std::size_t NodeCount() const {
        return nodes_.size();
    }

private:
    WordIndex(const Dictionary& dictionary, const LetterSet& letters, Avoided avoided,
              std::vector<Node> nodes, std::vector<std::uint32_t> twins);
    static std::shared_ptr<const WordIndex> Read(const Dictionary& dictionary,
                                                 const LetterSet& letters, const Avoided& avoided,
                                                 const std::string& path, std::uint64_t key);

    void Write(const std::string& path, std::uint64_t key) const;

    std::uint64_t revision_ = 0;
    const LetterSet& letters_;
    Avoided avoided_;
    std::vector<Node> nodes_;
    // Per twin: the number of entries, then their indices.
    std::vector<std::uint32_t> twins_;
};

}  // namespace Tessarix
