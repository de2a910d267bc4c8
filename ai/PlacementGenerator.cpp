/*
 * Lists the placements a rack allows on a board by walking the word index along the searched
 * lines, and hands each to a sink with its score. The constructor reads the squares and the words
 * on the board; Generate then loads the rack, collects the word beginnings it can lay, and calls
 * Line for each searched line. Line calls Anchor at each empty square where a move may attach,
 * ExtendRight grows the word square by square, and Record checks and scores it. These methods
 * share d_, start_, the rack counts and the per-position arrays letter_, fresh_ and joker_, so
 * they work only in that order, one line at a time.
 */
#include "ai/PlacementGenerator.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/WordPoints.h"

namespace Tessarix {

// What the generator reads of a square, worked out once per board. For a main word along
// direction d (0 across, 1 down), the cross word runs the other way.
struct PlacementGenerator::Square {
    int letter = -1;  // the code shown, -1 when empty
    int value = 0;
    int premium = 0;
    bool hole = false;
    // Shared by both directions, and set anew by Generate according to whether this is the first
    // move.
    bool anchor = false;
    // Set when a tile touches the square at right angles to direction d, so that a new tile here
    // forms a cross word.
    bool hasCross[2] = {false, false};
    std::uint32_t crossMask[2] = {0, 0};     // letters whose cross word is in the index
    std::uint32_t crossOnBoard[2] = {0, 0};  // ... and already lies on the board
    int crossSum[2] = {0, 0};                // the board tiles of the cross word
    int crossWords[2] = {-1, -1};            // where the cross words' index nodes are kept
    // A bit set here but not in crossMask means the letter was looked up and refused.
    std::uint32_t known[2] = {0, 0};         // the letters of crossMask looked up so far
    std::uint32_t crossPrefix[2] = {0, 0};   // the index node of the cross word's letters before
    int crossAfter[2] = {0, 0};              // the cross word's letters after the square
    int crossLength[2] = {0, 0};
};

namespace {

// The searched lines come as 64-bit masks, one bit per row or column, so rows and columns past 64
// are left out.
constexpr int kMaxLine = 64;

}  // namespace

// PrepareSquares comes last because it reads the sizes, the alphabet and the full letter mask set
// before it.
PlacementGenerator::PlacementGenerator(const BoardGrid& board, const WordIndex& index,
                                       PlacementLines lines)
    : grid_(board), index_(index), letters_(index.Letters()), lines_(lines) {
    rows_ = static_cast<int>(std::min(board.Rows(), static_cast<unsigned>(kMaxLine)));
    columns_ = static_cast<int>(std::min(board.Columns(), static_cast<unsigned>(kMaxLine)));
    alphabet_ = std::min(letters_.Length(), WordIndex::kMaxLetters);
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. An alphabet of 26 gives
    // the 26 lowest bits.
    allLetters_ = alphabet_ >= 32 ? 0xFFFFFFFFu : (1u << alphabet_) - 1;
    jokerCode_ = letters_.JokerCode();
    for (int c = 0; c < alphabet_; ++c)
        value_[c] = letters_.SquareValue(c);
    PrepareSquares();
}

// Defined here, where Square is complete and its container can be destroyed.
PlacementGenerator::~PlacementGenerator() = default;

// Works in passes that depend on each other: all tiles are read first, then the board's words are
// gathered, then the empty squares look at their neighbours.
void PlacementGenerator::PrepareSquares() {
    squares_.assign(static_cast<std::size_t>(rows_) * columns_, Square{});
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            Square& s = squares_[r * columns_ + c];
            s.premium = grid_.Premium(r, c);
            s.hole = s.premium <= 0;
            const int cell = grid_.Cell(r, c);
            if (cell == EmptyCell) continue;
            s.letter = CellLetter(cell);
            s.value = letters_.SquareValue(cell);
        }
    }
    // The words on the board by the index node where each ends; a word the index lacks can
    // never be made again, but two of them alike still break the rule.
    std::vector<std::string> unindexed;
    // Walks each run of tiles through the index, rows first and then columns. Once a letter has no
    // child the node stays kNone, but the run is still followed to its end.
    for (int d = 0; d < 2; ++d) {
        const int outer = d == 0 ? rows_ : columns_;
        const int inner = d == 0 ? columns_ : rows_;
        for (int o = 0; o < outer; ++o) {
            int i = 0;
            while (i < inner) {
                std::uint32_t node = WordIndex::kRoot;
                int j = i;
                for (; j < inner; ++j) {
                    const Square& s = squares_[d == 0 ? o * columns_ + j : j * columns_ + o];
                    if (s.letter < 0) break;
                    node = node == WordIndex::kNone || s.letter >= alphabet_
                               ? WordIndex::kNone
                               : index_.Child(node, s.letter);
                }
                if (j - i >= 2) {
                    if (node != WordIndex::kNone && WordIndex::EndsWord(index_.At(node), j - i)) {
                        // From here on the node stands for the word: equal nodes are taken as
                        // equal words, which saves comparing strings in Record.
                        boardNodes_.push_back(node);
                    } else {
                        std::string word;
                        for (int k = i; k < j; ++k) {
                            word += letters_.ShownLetter(
                                squares_[d == 0 ? o * columns_ + k : k * columns_ + o].letter);
                        }
                        unindexed.push_back(std::move(word));
                    }
                }
                // On an empty square j equals i, so the step of one is needed to move on; after a
                // run the search resumes at its end.
                i = std::max(j, i + 1);
            }
        }
    }
    // Sorting brings equal words together for adjacent_find. A board that already repeats a word
    // makes Record send its moves to the careful check.
    std::sort(unindexed.begin(), unindexed.end());
    boardRepeats_ = std::adjacent_find(unindexed.begin(), unindexed.end()) != unindexed.end();
    // FinishCross and Record search this list by bisection, so it must stay sorted.
    std::sort(boardNodes_.begin(), boardNodes_.end());
    boardRepeats_ = boardRepeats_ ||
                    std::adjacent_find(boardNodes_.begin(), boardNodes_.end()) != boardNodes_.end();
    for (int sq = 0; sq < rows_ * columns_; ++sq) {
        Square& s = squares_[sq];
        if (s.letter >= 0 || s.hole) continue;
        const int r = sq / columns_;
        const int c = sq % columns_;
        for (int d = 0; d < 2; ++d) {
            if ((d == 0 ? lines_.across >> r : lines_.down >> c) & 1u) {
                PrepareCross(d, sq);
                continue;
            }
            // Off the searched lines a square only needs to know whether it touches a tile.
            const bool touches = d == 0 ? (r > 0 && squares_[sq - columns_].letter >= 0) ||
                                              (r + 1 < rows_ && squares_[sq + columns_].letter >= 0)
                                        : (c > 0 && squares_[sq - 1].letter >= 0) ||
                                              (c + 1 < columns_ && squares_[sq + 1].letter >= 0);
            // hasCross must be set as well as anchor, because Generate rebuilds anchor from it.
            // The letter mask for this direction stays 0 and goes unread, as the line is not
            // searched.
            if (touches) {
                s.anchor = true;
                s.hasCross[d] = true;
            }
        }
    }
}

// Records what surrounds an empty square across the main word's line, and leaves the letters
// themselves to FinishCross. With C and A above the square and T below it, an across word gets the
// node of CA as crossPrefix, a crossAfter of 1 and a crossLength of 4.
void PlacementGenerator::PrepareCross(int d, int sq) {
    Square& s = squares_[sq];
    const int r = sq / columns_;
    const int c = sq % columns_;
    // Across main words have their cross words running down, and the other way round.
    const int dr = d == 0 ? 1 : 0;
    const int dc = d == 0 ? 0 : 1;
    auto at = [&](int rr, int cc) -> const Square* {
        if (rr < 0 || cc < 0 || rr >= rows_ || cc >= columns_) return nullptr;
        const Square& t = squares_[rr * columns_ + cc];
        return t.letter >= 0 ? &t : nullptr;
    };
    int before = 0;
    while (at(r - dr * (before + 1), c - dc * (before + 1)))
        ++before;
    int after = 0;
    while (at(r + dr * (after + 1), c + dc * (after + 1)))
        ++after;
    // Nothing touches the square in this direction, so all letters fit, and marking them known
    // makes FinishCross return at once.
    if (before + after == 0) {
        s.crossMask[d] = allLetters_;
        s.known[d] = allLetters_;
        return;
    }
    s.anchor = true;
    s.hasCross[d] = true;
    std::uint32_t node = WordIndex::kRoot;
    int sum = 0;
    // Goes from the farthest tile towards the square, which is reading order. If the walk fails,
    // the sum stays partial, but then no letter is accepted here and the sum is never used.
    for (int i = before; i >= 1 && node != WordIndex::kNone; --i) {
        const Square* t = at(r - dr * i, c - dc * i);
        sum += t->value;
        node = t->letter < alphabet_ ? index_.Child(node, t->letter) : WordIndex::kNone;
    }
    for (int i = 1; i <= after; ++i)
        sum += at(r + dr * i, c + dc * i)->value;
    s.crossSum[d] = sum;
    s.crossPrefix[d] = node;
    s.crossAfter[d] = after;
    s.crossLength[d] = before + after + 1;
    // Each letter is looked up when a word first wants it there: most squares of a line
    // searched for a move of two parts are never reached, and a rack holds few letters.
    s.known[d] = node == WordIndex::kNone ? allLetters_ : 0;
}

// Settles the wanted letters that have not been asked about on this square. It must run before
// crossMask is read for them, since an unasked letter looks the same as a refused one.
void PlacementGenerator::FinishCross(int d, int sq, std::uint32_t wanted) {
    Square& s = squares_[sq];
    wanted &= ~s.known[d];
    if (wanted == 0) return;
    // Marked before the lookup, so that refused letters are remembered too. A square whose prefix
    // is kNone has all letters known and returns above, before the index is read.
    s.known[d] |= wanted;
    const std::uint32_t children = index_.At(s.crossPrefix[d]).childMask & wanted;
    if (children == 0) return;
    const int r = sq / columns_;
    const int c = sq % columns_;
    const int dr = d == 0 ? 1 : 0;
    const int dc = d == 0 ? 0 : 1;
    // Space for the nodes is set aside only when some letter continues the prefix. The position is
    // stored, not an address, so it holds while crossNodes_ grows.
    if (s.crossWords[d] < 0) {
        s.crossWords[d] = static_cast<int>(crossNodes_.size());
        crossNodes_.emplace_back();
    }
    const int after = s.crossAfter[d];
    // Clearing the lowest set bit each time visits the letters in code order: bits 1 and 4 give
    // letter 1, then letter 4.
    for (std::uint32_t bits = children; bits != 0; bits &= bits - 1) {
        const int letter = __builtin_ctz(bits);
        // Continues from the stored prefix through the new letter and the tiles after the square;
        // the last node must end a word of the full length.
        std::uint32_t n = index_.Child(s.crossPrefix[d], letter);
        for (int i = 1; i <= after && n != WordIndex::kNone; ++i) {
            const int t = squares_[(r + dr * i) * columns_ + c + dc * i].letter;
            n = t < alphabet_ ? index_.Child(n, t) : WordIndex::kNone;
        }
        if (n == WordIndex::kNone || !WordIndex::EndsWord(index_.At(n), s.crossLength[d])) continue;
        s.crossMask[d] |= 1u << letter;
        crossNodes_[static_cast<std::size_t>(s.crossWords[d])][letter] = n;
        // The cross word is allowed for now; the mark makes Record run the careful check, as the
        // same move may extend the old copy.
        if (std::binary_search(boardNodes_.begin(), boardNodes_.end(), n)) {
            s.crossOnBoard[d] |= 1u << letter;
        }
    }
}

// Can be called again with another rack, since counts, anchors and prefixes are rebuilt while the
// looked-up cross words are kept. When stopped it returns early, and the sink keeps what it has
// already taken.
void PlacementGenerator::Generate(const LetterCounts& rack, bool firstMove, PlacementSink& sink,
                                  const std::atomic<bool>* stop) {
    sink_ = &sink;
    firstMove_ = firstMove;
    std::fill(std::begin(counts_), std::end(counts_), 0);
    for (int c = 0; c < alphabet_ && c < static_cast<int>(rack.size()); ++c)
        counts_[c] = rack[c];
    // Jokers are counted in the slot after the last possible letter, so letters and jokers can
    // share the same array.
    counts_[WordIndex::kMaxLetters] =
        jokerCode_ < static_cast<int>(rack.size()) ? rack[jokerCode_] : 0;
    held_ = 0;
    for (int c = 0; c < alphabet_; ++c) {
        if (counts_[c] > 0) held_ |= 1u << c;
    }
    for (Square& s : squares_) {
        // On the first move the empty start squares are the only anchors.
        if (firstMove) s.anchor = s.letter < 0 && s.premium == static_cast<int>(PremiumKind::Start);
    }
    if (!firstMove) {
        // Only squares touching a tile: PrepareCross marked them, in one direction or both.
        for (Square& s : squares_) {
            // Needed even though the anchors were marked when the squares were prepared, because
            // an earlier first-move call may have overwritten them.
            if (s.letter < 0 && !s.hole) s.anchor = s.hasCross[0] || s.hasCross[1];
        }
    }
    int tiles = counts_[WordIndex::kMaxLetters];
    for (int c = 0; c < alphabet_; ++c)
        tiles += counts_[c];
    for (std::vector<Prefix>& list : prefixes_)
        list.clear();
    Prefix current;
    // One tile is held back for the anchor's square: a rack of seven asks for beginnings of at
    // most six letters. An empty rack gives -1 and collects none.
    CollectPrefixes(WordIndex::kRoot, 0, std::min(tiles - 1, kMaxPrefix), current);
    // Joins the letters that can follow the beginnings of one length, so that Anchor can pass over
    // a whole length with one test.
    for (int length = 0; length <= kMaxPrefix; ++length) {
        prefixNext_[length] = 0;
        for (const Prefix& p : prefixes_[length])
            prefixNext_[length] |= p.childMask;
    }
    // The direction is a member because ExtendRight, Record and RepeatsAllowed read it.
    for (d_ = 0; d_ < 2; ++d_) {
        const std::uint64_t searched = d_ == 0 ? lines_.across : lines_.down;
        const int count = d_ == 0 ? rows_ : columns_;
        for (int line = 0; line < count; ++line) {
            if (((searched >> line) & 1u) == 0) continue;
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
            Line(d_, line);
        }
    }
}

// Lays out one row or column as positions from 0, so the methods below need not know the direction
// to step along it.
void PlacementGenerator::Line(int d, int line) {
    lineNo_ = line;
    lineLength_ = d == 0 ? columns_ : rows_;
    for (int i = 0; i < lineLength_; ++i)
        line_[i] = d == 0 ? line * columns_ + i : i * columns_ + line;
    // Filled from the end: room_ gives the first hole at or after a position, or else the line's
    // length. In a line of 8 with a hole at 5, positions 0 to 5 hold 5, and 6 and 7 hold 8.
    for (int i = lineLength_ - 1; i >= 0; --i)
        room_[i] = squares_[line_[i]].hole ? i : i + 1 < lineLength_ ? room_[i + 1] : lineLength_;
    for (int i = 0; i < lineLength_; ++i) {
        const Square& s = squares_[line_[i]];
        if (s.anchor && s.letter < 0 && !s.hole) Anchor(i);
    }
}

// Finds the words whose first filled anchor is this one. Beginnings are never laid over an earlier
// anchor, so different anchors of a line cannot give the same placement.
void PlacementGenerator::Anchor(int at) {
    const auto occupied = [&](int i) { return i >= 0 && squares_[line_[i]].letter >= 0; };
    if (occupied(at - 1)) {
        // The board's tiles before the anchor start the word.
        int from = at - 1;
        while (occupied(from - 1))
            --from;
        std::uint32_t node = WordIndex::kRoot;
        for (int i = from; i < at; ++i) {
            const int letter = squares_[line_[i]].letter;
            // The index has no such letter, so no word can run through these tiles.
            if (letter >= alphabet_) return;
            node = index_.Child(node, letter);
            if (node == WordIndex::kNone) return;
            letter_[i] = letter;
            fresh_[i] = false;
            joker_[i] = false;
        }
        start_ = from;
        // The tiles fix the beginning, so nothing from the rack goes before them.
        ExtendRight(node, at, at, at - from);
        return;
    }
    // Counts the free squares before the anchor. With a tile at 3 and the anchor at 6, square 4
    // touches the tile and is an anchor itself, so only square 5 counts.
    int limit = 0;
    for (int i = at - 1; i >= 0; --i) {
        const Square& s = squares_[line_[i]];
        if (s.hole || s.letter >= 0 || s.anchor) break;
        ++limit;
    }
    // First the words that begin on the anchor itself.
    start_ = at;
    ExtendRight(WordIndex::kRoot, at, at, 0);
    // The rack's word beginnings laid before the anchor, on squares that touch nothing; only
    // those that can go on through the anchor's square are tried.
    std::uint32_t starts = 0;
    for (int length = 1; length <= std::min(limit, kMaxPrefix); ++length)
        starts |= prefixNext_[length];
    // Asks at once for all letters that might follow a fitting beginning; the mask read next is
    // complete for them.
    FinishCross(d_, line_[at], starts);
    const std::uint32_t through = squares_[line_[at]].crossMask[d_];
    for (int length = 1; length <= std::min(limit, kMaxPrefix); ++length) {
        if ((prefixNext_[length] & through) == 0) continue;
        for (const Prefix& p : prefixes_[length]) {
            // The rack as it stands after the beginning: a remaining joker can be any letter,
            // otherwise a letter must still be held. This drops hopeless beginnings before a tile
            // is laid.
            const std::uint32_t available = p.jokersAfter > 0 ? allLetters_ : p.heldAfter;
            if ((p.childMask & through & available) == 0) continue;
            for (int i = 0; i < length; ++i) {
                const int pos = at - length + i;
                const bool joker = (p.jokers >> i) & 1u;
                letter_[pos] = p.letters[i];
                joker_[pos] = joker;
                fresh_[pos] = true;
                Use(joker ? WordIndex::kMaxLetters : p.letters[i]);
            }
            start_ = at - length;
            ExtendRight(p.node, at, at, length);
            // Gives back exactly what was used, so the next beginning starts from the full rack.
            for (int i = 0; i < length; ++i)
                Return((p.jokers >> i) & 1u ? WordIndex::kMaxLetters : p.letters[i]);
        }
    }
}

// Every beginning of an indexed word that the rack can lay, shortest first; an anchor tries
// those that fit before it, so they are found once per rack rather than once per anchor.
void PlacementGenerator::CollectPrefixes(std::uint32_t node, int length, int most,
                                         Prefix& current) {
    const WordIndex::Node& n = index_.At(node);
    if (length > 0) {
        current.node = node;
        current.length = length;
        current.childMask = n.childMask;
        // Stored with the beginning so that Anchor can test it without taking its tiles from the
        // rack first.
        current.heldAfter = held_;
        current.jokersAfter = counts_[WordIndex::kMaxLetters];
        prefixes_[length].push_back(current);
    }
    if (length >= most) return;
    for (std::uint32_t bits = n.childMask & Available(); bits != 0; bits &= bits - 1) {
        const int letter = __builtin_ctz(bits);
        // The children of a node lie side by side, and Rank gives the place of this one among
        // them.
        const std::uint32_t child = n.firstChild + WordIndex::Rank(n.childMask, letter);
        // The same letter is tried as a real tile and as a joker, which are two different
        // beginnings with different tiles left over.
        for (int way = 0; way < 2; ++way) {
            const int code = way == 0 ? letter : WordIndex::kMaxLetters;
            if (counts_[code] == 0) continue;
            Use(code);
            current.letters[length] = static_cast<std::uint8_t>(letter);
            if (way == 1) {
                current.jokers |= 1u << length;
            } else {
                // current is shared by the whole recursion, so a joker bit from an earlier branch
                // must be cleared. Bits at or beyond a beginning's own length may be stale; Anchor
                // reads only those below it.
                current.jokers &= ~(1u << length);
            }
            CollectPrefixes(child, length + 1, most, current);
            Return(code);
        }
    }
}

// Tries to go on from node, reached after depth letters, with pos as the next square; pos equals
// start_ + depth throughout.
void PlacementGenerator::ExtendRight(std::uint32_t node, int pos, int anchor, int depth) {
    const WordIndex::Node& n = index_.At(node);
    if (pos >= lineLength_ || squares_[line_[pos]].hole) {
        // pos > anchor means the anchor's square has been filled. Without it a word made of board
        // tiles alone would be recorded as a move.
        if (pos > anchor && WordIndex::EndsWord(n, depth)) Record(node, pos);
        return;
    }
    const Square& s = squares_[line_[pos]];
    // A tile on the board has to be taken as it is. The branch returns without recording, so a
    // word never ends right before a tile.
    if (s.letter >= 0) {
        if (s.letter >= alphabet_) return;
        const std::uint32_t child = index_.Child(node, s.letter);
        if (child == WordIndex::kNone) return;
        letter_[pos] = s.letter;
        fresh_[pos] = false;
        joker_[pos] = false;
        ExtendRight(child, pos + 1, anchor, depth + 1);
        return;
    }
    if (pos > anchor && WordIndex::EndsWord(n, depth)) Record(node, pos);
    // Has to come before crossMask is read below. Only letters that the index and the rack both
    // allow are asked for.
    FinishCross(d_, line_[pos], n.childMask & Available());
    // Only words that still fit before the next hole or the line's end are worth a tile.
    std::uint32_t longer = n.lengthsBelow >> (depth + 1);
    // The squares from pos to the next hole or the end. At depth 3 with a fit of 2, only the
    // lengths 4 and 5 stay in the mask; a fit of 32 or more would overflow the shift and needs no
    // cut.
    const int fit = room_[pos] - start_ - depth;
    if (fit < 32) longer &= (1u << fit) - 1;
    if (longer == 0) return;
    const std::uint32_t allowed = n.childMask & s.crossMask[d_] & Available();
    for (std::uint32_t bits = allowed; bits != 0; bits &= bits - 1) {
        const int letter = __builtin_ctz(bits);
        const std::uint32_t child = n.firstChild + WordIndex::Rank(n.childMask, letter);
        letter_[pos] = letter;
        // Deeper calls write only to later positions, so the letter and this mark hold for both
        // tries below.
        fresh_[pos] = true;
        // Real tile and joker are both tried when the rack has both, giving separate placements.
        if (counts_[letter] > 0) {
            Use(letter);
            joker_[pos] = false;
            ExtendRight(child, pos + 1, anchor, depth + 1);
            Return(letter);
        }
        if (counts_[WordIndex::kMaxLetters] > 0) {
            Use(WordIndex::kMaxLetters);
            joker_[pos] = true;
            ExtendRight(child, pos + 1, anchor, depth + 1);
            Return(WordIndex::kMaxLetters);
        }
    }
}

// Turns the letters from start_ up to but not including end into a placement, or drops it. The
// cheap tests on nodes come first, and RepeatsAllowed, which builds strings, runs only when a word
// may be repeated.
void PlacementGenerator::Record(std::uint32_t node, int end) {
    const int length = end - start_;
    if (length < 2 || length > Dictionary::kLongestWord) return;
    int tiles = 0;
    int lastFresh = 0;
    bool check = boardRepeats_ || std::binary_search(boardNodes_.begin(), boardNodes_.end(), node);
    std::uint32_t crosses[kMaxLine];
    int crossCount = 0;
    for (int p = start_; p < end; ++p) {
        // Cross words of board tiles are unchanged and score nothing.
        if (!fresh_[p]) continue;
        ++tiles;
        lastFresh = p;
        const Square& s = squares_[line_[p]];
        if (!s.hasCross[d_]) continue;
        // The entry exists because ExtendRight lays a letter here only if crossMask allows it, and
        // FinishCross stores the node along with that bit.
        const std::uint32_t cross =
            crossNodes_[static_cast<std::size_t>(s.crossWords[d_])][letter_[p]];
        // Two new words alike: the move would lay a word twice.
        if (cross == node) return;
        // Two cross words of the same move may not be alike either.
        for (int i = 0; i < crossCount; ++i) {
            if (crosses[i] == cross) return;
        }
        crosses[crossCount++] = cross;
        if (s.crossOnBoard[d_] & (1u << letter_[p])) check = true;
    }
    // A single tile that makes an across word is listed with the across words.
    if (d_ == 1 && tiles == 1 && squares_[line_[lastFresh]].hasCross[1]) return;
    if (check && wordsOnBoard_ && !RepeatsAllowed(end)) return;

    WordPoints main;
    int total = 0;
    Placement placement;
    placement.direction = d_ == 0 ? Direction::Across : Direction::Down;
    // Row and column are those of the word's first letter, which may be a tile already on the
    // board.
    placement.row = d_ == 0 ? lineNo_ : start_;
    placement.column = d_ == 0 ? start_ : lineNo_;
    placement.length = length;
    for (int p = start_; p < end; ++p) {
        const Square& s = squares_[line_[p]];
        const int bit = p - start_;
        placement.word[bit] = letters_.Alphabet()[static_cast<std::size_t>(letter_[p])];
        if (!fresh_[p]) {
            main.AddBoardTile(s.value);
            continue;
        }
        // A joker scores the value of the letter it shows, so joker_ only sets a bit for the sink
        // and does not change the points.
        const int value = value_[letter_[p]];
        placement.fresh |= 1u << bit;
        if (joker_[p]) placement.jokers |= 1u << bit;
        main.AddNewTile(value, s.premium);
        // The new tile counts in both words, with its premium each time. On a plain square, a tile
        // of 4 beside tiles worth 5 adds a cross word of 9 besides its 4 in the main word.
        if (s.hasCross[d_]) {
            WordPoints cross;
            cross.AddBoardTile(s.crossSum[d_]);
            cross.AddNewTile(value, s.premium);
            total += cross.Points();
        }
    }
    placement.score = total + main.Points();
    sink_->Take(placement);
}

// Lists the runs of two or more tiles, across and then down, with repeats kept because
// RepeatsAllowed counts them.
std::vector<std::string> PlacementGenerator::BoardWords() const {
    std::vector<std::string> words;
    for (int d = 0; d < 2; ++d) {
        const int outer = d == 0 ? rows_ : columns_;
        const int inner = d == 0 ? columns_ : rows_;
        for (int o = 0; o < outer; ++o) {
            std::string word;
            // The step at i == inner reads as an empty square and closes a word that reaches the
            // edge.
            for (int i = 0; i <= inner; ++i) {
                const int letter =
                    i < inner ? squares_[d == 0 ? o * columns_ + i : i * columns_ + o].letter : -1;
                if (letter >= 0) {
                    word += letters_.ShownLetter(letter);
                    continue;
                }
                if (word.size() >= 2) words.push_back(word);
                word.clear();
            }
        }
    }
    return words;
}

// The careful check, for a move with a word that lies on the board already (or a board that
// holds a word twice): afterwards every word on the board must differ. The board words the move
// extends are gone; the words it makes are new. Only the changes are counted per move; the
// board's own counts are taken once.
bool PlacementGenerator::RepeatsAllowed(int end) {
    // The counts are taken at the first careful check and then kept, so they fit only the board
    // read in the constructor.
    if (!boardCounted_) {
        for (const std::string& word : BoardWords())
            ++boardCount_[word];
        for (const auto& [word, count] : boardCount_) {
            if (count > 1) boardTwice_.push_back(word);
        }
        boardCounted_ = true;
    }
    // The move's changes to the counts, by word; a handful per move.
    std::vector<std::pair<std::string, int>>& change = change_;
    change.clear();
    auto add = [&](const std::string& word, int delta) {
        for (auto& [w, n] : change) {
            if (w == word) {
                n += delta;
                return;
            }
        }
        change.emplace_back(word, delta);
    };
    // The distance between neighbouring squares across the line: a whole row for an across word,
    // one square for a down word.
    const int step = d_ == 0 ? columns_ : 1;  // across the line
    auto shown = [&](int square) { return letters_.ShownLetter(squares_[square].letter); };
    auto occupied = [&](int square, int offset) {
        // Row and column are checked apart, because a plain step of one from the last square of a
        // row would land in the next row.
        const int r = square / columns_ + (d_ == 0 ? offset : 0);
        const int c = square % columns_ + (d_ == 0 ? 0 : offset);
        return r >= 0 && c >= 0 && r < rows_ && c < columns_ &&
               squares_[r * columns_ + c].letter >= 0;
    };
    std::string main;
    std::string run;
    // Board words along the main line are swallowed by the new one: adding S to CAT takes away
    // CAT, and CATS is added further down. The step at end closes the last run.
    for (int p = start_; p <= end; ++p) {
        if (p < end && !fresh_[p]) {
            run += shown(line_[p]);
            continue;
        }
        if (run.size() >= 2) add(run, -1);
        run.clear();
    }
    for (int p = start_; p < end; ++p) {
        main += letters_.ShownLetter(letter_[p]);
        if (!fresh_[p]) continue;
        const int square = line_[p];
        std::string before;
        // Walks away from the new tile, so each letter goes in front of those already found.
        for (int i = 1; occupied(square, -i); ++i)
            before.insert(before.begin(), shown(square - i * step));
        std::string after;
        for (int i = 1; occupied(square, i); ++i)
            after += shown(square + i * step);
        // A new A between BE and ST removes both of those words and adds BEAST. A single
        // neighbouring letter is no word and removes nothing.
        if (before.size() >= 2) add(before, -1);
        if (after.size() >= 2) add(after, -1);
        if (!before.empty() || !after.empty()) {
            add(before + letters_.ShownLetter(letter_[p]) + after, 1);
        }
    }
    add(main, 1);
    auto onBoard = [&](const std::string& word) {
        const auto found = boardCount_.find(word);
        return found == boardCount_.end() ? 0 : found->second;
    };
    auto changeOf = [&](const std::string& word) {
        for (const auto& [w, n] : change) {
            if (w == word) return n;
        }
        return 0;
    };
    for (const auto& [word, delta] : change) {
        // With CAT on the board once, laying a second CAT gives 1 + 1 and is refused; if the same
        // move turns the old CAT into CATS, the change is 0 and it is allowed.
        if (onBoard(word) + delta > 1) return false;
    }
    // A word the board holds twice stays twice unless the move takes copies of it away.
    return std::all_of(boardTwice_.begin(), boardTwice_.end(), [&](const std::string& word) {
        return onBoard(word) + changeOf(word) <= 1;
    });
}

}  // namespace Tessarix
