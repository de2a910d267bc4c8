#pragma once
// Lists the words that fit one segment of a line and that the rack can complete, in the order
// the choice by level depends on: letter groups from the start of the segment, then word lengths
// ascending, then dictionary order, then the group's occurrences in the word from the left.
//
// A segment is written one character per square, "-" for an empty square:
//   "--CAT---DOG"  two groups; a word may end in CAT on the first square, run from CAT over
//                  the gap into DOG, or start two squares after CAT, never touching it.
// Every placement covers whole groups, leaves the squares in front of it and behind it empty,
// and is listed once, from the first group it covers. Words already on the board are left out.
//
// Instead of reading every word of every length for every group, the generator walks the word
// index: it takes the rack-spelled beginnings that can precede a group, follows the group's
// letters, then lays rack letters on the empty squares behind it (board letters where the word
// runs into the next group) and keeps the words that end before an empty square or the end of
// the segment. The finds of a group are then sorted back into the order above.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/BoardWords.h"
#include "ai/LetterCounts.h"
#include "ai/RackPrefixes.h"
#include "ai/SearchTypes.h"
#include "ai/WordIndex.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {

class CandidateGenerator {
public:
    // counts: the rack as searched, joker last. groupLetters: bit c when letter code c may
    // begin a letter group (the letters on the board).
    CandidateGenerator(const WordIndex& index, const Dictionary& dictionary,
                       const LetterCounts& counts, const BoardWordList& boardWords,
                       std::uint32_t groupLetters);
    ~CandidateGenerator();

    // Replaces `out` with the candidates of the segment.
    void GenerateCandidates(std::string_view pattern, std::vector<Candidate>& out);
    // Replaces `out` with the words the rack alone can lay, of `longest` letters down to two,
    // each length in dictionary order, all at offset 0.
    void GenerateRackWords(int longest, std::vector<Candidate>& out);

private:
    static constexpr int kEmpty = -1;
    static constexpr int kNoLetter = 64;  // a square showing no letter of the alphabet

    struct Group {
        int start;
        int length;
    };

    // A prefix that the next letter continues: the node it reaches and that node's lengths.
    struct Follow {
        std::uint32_t prefix;
        std::uint32_t node;
        std::uint32_t lengths;
        std::uint32_t depth;
    };
    // Finds the rack's prefixes and, for each group letter, the prefixes it continues,
    // shortest first. Done on the first segment of a turn; the empty board needs none.
    void FindPrefixes();

    void Extend(int position, std::uint32_t node, bool placed);
    void Emit(std::uint32_t node, const WordIndex::Node& n, int length);
    void TakePrefix(std::uint32_t id);
    void ReturnPrefix(std::uint32_t id);
    void Take(int code, bool joker);
    void Return(int code, bool joker);
    void PrepareEnds();
    // Word lengths, counted from the current start, that may end on a square from which the
    // rest of the word starts at `position` with `tiles` tiles left. position - start_ is at
    // most the longest word.
    std::uint32_t Lengths(int position, int tiles) const {
        return ends_[static_cast<std::size_t>(position) * stride_ + tiles] << (position - start_);
    }
    void CollectRackWords(std::uint32_t node, int depth, int longest);
    bool IsBoardWord(std::uint32_t node, int length) const;

    const WordIndex& index_;
    const Dictionary& dictionary_;
    const LetterSet& letters_;
    int alphabet_;

    // The rack left while a word is built.
    int counts_[WordIndex::kMaxLetters] = {};
    int jokers_ = 0;
    int tiles_ = 0;
    std::uint32_t have_ = 0;  // letters with a tile left
    LetterCounts rack_;
    std::uint32_t groupLetters_;
    std::unique_ptr<RackPrefixes> prefixes_;
    std::vector<Follow> follow_[WordIndex::kMaxLetters];

    // Quick rejections before the search of boardNodes_: the lengths of the board's words and
    // the low six bits of their nodes.
    std::uint32_t boardLengths_ = 0;
    std::uint64_t boardNodeBits_ = 0;
    std::vector<std::uint32_t> boardNodes_;  // sorted

    // The segment being searched.
    int size_ = 0;
    std::vector<int> squares_;
    std::vector<Group> groups_;
    int maxTiles_ = 0;
    // ends_[p * stride_ + k], bit n: a word can end n - 1 squares after square p (on a square
    // with an empty square or the segment's end behind it) after laying at most k tiles from
    // square p on; n = 0 is the square before p.
    std::vector<std::uint32_t> ends_;
    std::size_t stride_ = 1;
    int start_ = 0;
    int lead_ = 0;  // letters of the word in front of its first group
    std::vector<std::uint64_t> keys_;
};

}  // namespace Tessarix
