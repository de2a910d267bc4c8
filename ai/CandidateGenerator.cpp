/*
 * Builds candidate words by a depth-first walk of the word index, counting the rack's tiles down
 * on the way in and up again on the way out. The constructor loads the rack and the index nodes of
 * the board's words, and the first segment also lists the rack's prefixes. PrepareEnds then
 * tabulates where a word may end, and that table prunes the walk in Extend. Finds gather in keys_
 * as packed numbers, which are sorted before they become candidates. The walks share tiles_,
 * counts_, jokers_ and have_, so every Take needs its matching Return.
 */
#include "ai/CandidateGenerator.h"

#include <algorithm>
#include <bit>

namespace Tessarix {
namespace {

constexpr int kLengthShift = 56;
constexpr int kIndexShift = 8;

// Length sits in the top byte, the dictionary index in the middle and the lead in the low byte, so
// sorting plain numbers orders by length, then index, then lead. Length 5, index 3, lead 2 gives 5
// << 56 | 3 << 8 | 2, below any key of length 6. The lead has to stay under 256.
std::uint64_t Key(int length, std::uint32_t index, int lead) {
    return (static_cast<std::uint64_t>(length) << kLengthShift) |
           (static_cast<std::uint64_t>(index) << kIndexShift) | static_cast<std::uint64_t>(lead);
}

int TotalTiles(const LetterCounts& counts) {
    int total = 0;
    for (int count : counts)
        total += std::max(count, 0);
    return total;
}

}  // namespace

CandidateGenerator::CandidateGenerator(const WordIndex& index, const Dictionary& dictionary,
                                       const LetterCounts& counts, const BoardWordList& boardWords,
                                       std::uint32_t groupLetters)
    : index_(index),
      dictionary_(dictionary),
      letters_(index.Letters()),
      alphabet_(std::min(index.Letters().Length(), WordIndex::kMaxLetters)),
      rack_(counts),
      groupLetters_(groupLetters) {
    // Negative counts are read as zero. have_ mirrors counts_, one bit per letter with a tile
    // left, so the two must change together.
    for (int code = 0; code < alphabet_; ++code) {
        counts_[code] = std::max(counts[code], 0);
        if (counts_[code] > 0) have_ |= 1u << code;
        tiles_ += counts_[code];
    }
    jokers_ = std::max(counts[letters_.JokerCode()], 0);
    tiles_ += jokers_;
    maxTiles_ = tiles_;

    // The index nodes of the board's words, so that finds can be checked without the text.
    for (const std::string& word : boardWords.Words()) {
        std::uint32_t node = WordIndex::kRoot;
        for (char c : word) {
            const int code = letters_.LetterCode(c);
            node = code >= 0 && code < alphabet_ ? index_.Child(node, code) : WordIndex::kNone;
            if (node == WordIndex::kNone) break;
        }
        // The walk yields words of the index alone, so a board word that the index lacks could not
        // turn up as a find and needs no entry.
        if (node == WordIndex::kNone ||
            !WordIndex::EndsWord(index_.At(node), static_cast<int>(word.size()))) {
            continue;
        }
        boardNodes_.push_back(node);
        // Nodes 5 and 69 share bit 5: a set bit means the node may be listed, a clear one that it
        // is not.
        boardNodeBits_ |= std::uint64_t{1} << (node & 63u);
        boardLengths_ |= 1u << word.size();
    }
    std::sort(boardNodes_.begin(), boardNodes_.end());
}

CandidateGenerator::~CandidateGenerator() = default;

void CandidateGenerator::FindPrefixes() {
    prefixes_ = std::make_unique<RackPrefixes>(
        index_, rack_, std::min(TotalTiles(rack_), Dictionary::kLongestWord));
    // Sorts the prefixes by the letter that can follow them. GenerateCandidates stops at the first
    // one that is too long, so each list must keep its order by depth.
    for (std::uint32_t id = 0; id < prefixes_->Count(); ++id) {
        const RackPrefixes::Prefix& prefix = prefixes_->At(id);
        for (std::uint32_t mask = prefix.childMask & groupLetters_; mask != 0; mask &= mask - 1) {
            const int code = std::countr_zero(mask);
            // Children lie side by side in letter order: with childMask 0b1011, letter 3 is the
            // third child, at firstChild + 2.
            const std::uint32_t child = prefix.firstChild + WordIndex::Rank(prefix.childMask, code);
            follow_[code].push_back({id, child, index_.At(child).lengthsBelow, prefix.depth});
        }
    }
}

// The two bit tests settle most cases cheaply; the binary search then decides, and relies on the
// constructor having sorted boardNodes_.
bool CandidateGenerator::IsBoardWord(std::uint32_t node, int length) const {
    return (boardLengths_ >> length & 1u) && (boardNodeBits_ >> (node & 63u) & 1u) &&
           std::binary_search(boardNodes_.begin(), boardNodes_.end(), node);
}

// The caller must hold the tile it takes: a joker left when joker is set, otherwise a tile of this
// letter. A joker leaves counts_ and have_ alone.
void CandidateGenerator::Take(int code, bool joker) {
    --tiles_;
    if (joker) {
        --jokers_;
    } else if (--counts_[code] == 0) {
        have_ &= ~(1u << code);
    }
}

// Must get the same joker flag as the Take it reverses, or a joker would come back as a letter.
void CandidateGenerator::Return(int code, bool joker) {
    ++tiles_;
    if (joker) {
        ++jokers_;
    } else if (counts_[code]++ == 0) {
        have_ |= 1u << code;
    }
}

// Follows the parents from the last letter back to prefix 0, the empty one, which takes no tile.
void CandidateGenerator::TakePrefix(std::uint32_t id) {
    for (; id != 0; id = prefixes_->At(id).parent) {
        Take(prefixes_->At(id).code, prefixes_->At(id).joker);
    }
}

void CandidateGenerator::ReturnPrefix(std::uint32_t id) {
    for (; id != 0; id = prefixes_->At(id).parent) {
        Return(prefixes_->At(id).code, prefixes_->At(id).joker);
    }
}

// There is a row for from == size_ too, because Extend asks what can follow once the last square
// is filled.
void CandidateGenerator::PrepareEnds() {
    stride_ = static_cast<std::size_t>(maxTiles_) + 1;
    ends_.assign((static_cast<std::size_t>(size_) + 1) * stride_, 0);
    for (int from = 0; from <= size_; ++from) {
        std::uint32_t* row = &ends_[static_cast<std::size_t>(from) * stride_];
        int empties = 0;
        // A word never runs past the longest word, so later ends need no bit.
        const int last = std::min(size_ - 1, from + Dictionary::kLongestWord);
        // Starting one square early covers a word that is already finished in front of from; that
        // is bit 0, and it costs no tile.
        for (int end = from - 1; end <= last; ++end) {
            if (end >= from && squares_[end] == kEmpty) ++empties;
            if (empties > maxTiles_) break;
            const bool open = end + 1 == size_ || squares_[end + 1] == kEmpty;
            // In "A-B" from square 0, no tiles give bit 1 (A alone) and one tile gives bit 3 (all
            // three squares). Length 2 gets no bit, as it would touch B.
            if (open && end >= 0) row[empties] |= 1u << (end + 1 - from);
        }
        // A word that needs fewer tiles also fits when more are left, so the entries are made
        // cumulative.
        for (int k = 1; k <= maxTiles_; ++k)
            row[k] |= row[k - 1];
    }
}

void CandidateGenerator::GenerateCandidates(std::string_view pattern, std::vector<Candidate>& out) {
    out.clear();
    size_ = static_cast<int>(pattern.size());
    squares_.resize(pattern.size());
    groups_.clear();
    for (int i = 0; i < size_; ++i) {
        if (pattern[i] == '-') {
            squares_[i] = kEmpty;
            continue;
        }
        const int code = letters_.LetterCode(pattern[i]);
        squares_[i] = code >= 0 && code < alphabet_ ? code : kNoLetter;
        if (i == 0 || pattern[i - 1] == '-') groups_.push_back({i, 0});
        ++groups_.back().length;
    }
    PrepareEnds();
    if (!prefixes_) FindPrefixes();

    for (std::size_t t = 0; t < groups_.size(); ++t) {
        const Group& group = groups_[t];
        // One square of the gap has to stay empty so that the prefix does not touch the group
        // before. In "--CAT---DOG" the second group starts on 8 and the first ends on 4, so 8 - 5
        // - 1 = 2 letters fit.
        const int before =
            t == 0 ? group.start : group.start - (groups_[t - 1].start + groups_[t - 1].length) - 1;
        const int first = squares_[group.start];
        if (first == kNoLetter) continue;
        keys_.clear();
        const int behind = group.start + group.length;
        // A group longer than any word fits nothing.
        if (group.length >= Dictionary::kLongestWord) continue;
        for (const Follow& follow : follow_[first]) {
            const int depth = static_cast<int>(follow.depth);
            // The list runs from short to long, so all later prefixes are too long as well.
            if (depth > before || depth + group.length > Dictionary::kLongestWord) break;
            std::uint32_t node = follow.node;
            std::uint32_t lengths = follow.lengths;
            for (int i = 1; i < group.length; ++i) {
                const int code = squares_[group.start + i];
                node = code < alphabet_ ? index_.Child(node, code) : WordIndex::kNone;
                if (node == WordIndex::kNone) break;
                lengths = index_.At(node).lengthsBelow;
            }
            if (node == WordIndex::kNone) continue;
            // Set before Lengths is called, since the bits are shifted by the distance from
            // start_. A group on squares 2 to 4 with two letters in front starts on 0, and bit 0
            // at square 5 becomes length 5.
            start_ = group.start - depth;
            // Each letter of the prefix takes one tile.
            if ((lengths & Lengths(behind, tiles_ - depth)) == 0) continue;
            lead_ = depth;
            TakePrefix(follow.prefix);
            // Without a prefix no tile is laid yet, so the group by itself does not count as a
            // find.
            Extend(behind, node, depth > 0);
            ReturnPrefix(follow.prefix);
        }
        // The walk finds words prefix by prefix; the sort brings them into the order of length,
        // dictionary and lead.
        std::sort(keys_.begin(), keys_.end());
        for (const std::uint64_t key : keys_) {
            const int length = static_cast<int>(key >> kLengthShift);
            const auto index = static_cast<std::uint32_t>(key >> kIndexShift);
            const int lead = static_cast<int>(key & 0xFF);
            out.push_back({static_cast<unsigned>(group.start - lead),
                           dictionary_.WordAt(length, static_cast<int>(index))});
        }
    }
}

// Carries the word on from position, with node standing for the letters so far. placed turns true
// with the first tile laid, and a word may end where the next square is empty or the segment
// stops.
void CandidateGenerator::Extend(int position, std::uint32_t node, bool placed) {
    const WordIndex::Node& n = index_.At(node);
    const int length = position - start_;
    if (placed && WordIndex::EndsWord(n, length) &&
        (position == size_ || squares_[position] == kEmpty)) {
        Emit(node, n, length);
    }
    if (position == size_) return;
    const int square = squares_[position];
    if (square != kEmpty) {
        // The range test comes first: kNoLetter is 64, too large a shift for the mask.
        if (square >= alphabet_ || (n.childMask >> square & 1u) == 0) return;
        const std::uint32_t child = index_.Child(node, square);
        if (index_.At(child).lengthsBelow & Lengths(position + 1, tiles_)) {
            Extend(position + 1, child, placed);
        }
        return;
    }
    if (tiles_ == 0) return;
    // Worked out once for all letters, since each Return brings tiles_ back to the same value. The
    // zero test above keeps tiles_ - 1 from indexing in front of the row.
    const std::uint32_t wanted = Lengths(position + 1, tiles_ - 1);
    if (jokers_ > 0) {
        // Every child is open: walk them side by side.
        std::uint32_t child = n.firstChild;
        for (std::uint32_t mask = n.childMask; mask != 0; mask &= mask - 1, ++child) {
            if ((index_.At(child).lengthsBelow & wanted) == 0) continue;
            const int code = std::countr_zero(mask);
            // A joker stands in just when the letter itself has run out, so a letter is tried once
            // per square and not once per kind of tile.
            const bool joker = counts_[code] == 0;
            Take(code, joker);
            Extend(position + 1, child, true);
            Return(code, joker);
        }
        return;
    }
    // The loop works on a copy of the mask, so the changes Take and Return make to have_ do not
    // disturb it.
    for (std::uint32_t open = n.childMask & have_; open != 0; open &= open - 1) {
        const int code = std::countr_zero(open);
        const std::uint32_t child = n.firstChild + WordIndex::Rank(n.childMask, code);
        if ((index_.At(child).lengthsBelow & wanted) == 0) continue;
        Take(code, false);
        Extend(position + 1, child, true);
        Return(code, false);
    }
}

void CandidateGenerator::Emit(std::uint32_t node, const WordIndex::Node& n, int length) {
    if (IsBoardWord(node, length)) return;
    index_.ForEachEntry(n,
                        [&](std::uint32_t index) { keys_.push_back(Key(length, index, lead_)); });
}

void CandidateGenerator::GenerateRackWords(int longest, std::vector<Candidate>& out) {
    out.clear();
    keys_.clear();
    CollectRackWords(WordIndex::kRoot, 0, std::min(longest, Dictionary::kLongestWord));
    // Longest words first, then dictionary order.
    for (std::uint64_t& key : keys_) {
        // Turning the length round makes an ascending sort put long words first: the longest
        // possible length becomes 0, one letter fewer becomes 1.
        key = Key(Dictionary::kLongestWord - static_cast<int>(key >> kLengthShift),
                  static_cast<std::uint32_t>(key >> kIndexShift), 0);
    }
    std::sort(keys_.begin(), keys_.end());
    for (const std::uint64_t key : keys_) {
        const int length = Dictionary::kLongestWord - static_cast<int>(key >> kLengthShift);
        const auto index = static_cast<std::uint32_t>(key >> kIndexShift);
        out.push_back({0, dictionary_.WordAt(length, static_cast<int>(index))});
    }
}

// Like Extend on an empty board, but with no squares to respect, so depth and tiles are the
// limits. Board words are not filtered out here.
void CandidateGenerator::CollectRackWords(std::uint32_t node, int depth, int longest) {
    const WordIndex::Node& n = index_.At(node);
    if (depth >= 2 && WordIndex::EndsWord(n, depth)) {
        index_.ForEachEntry(n, [&](std::uint32_t index) { keys_.push_back(Key(depth, index, 0)); });
    }
    if (depth == longest || tiles_ == 0) return;
    std::uint32_t open = jokers_ > 0 ? n.childMask : n.childMask & have_;
    while (open != 0) {
        const int code = std::countr_zero(open);
        open &= open - 1;
        const std::uint32_t child = n.firstChild + WordIndex::Rank(n.childMask, code);
        const bool joker = counts_[code] == 0;
        Take(code, joker);
        CollectRackWords(child, depth + 1, longest);
        Return(code, joker);
    }
}

}  // namespace Tessarix
