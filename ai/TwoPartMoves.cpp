/*
 * Builds moves whose new tiles do not form a single one-line placement, out of a list of one-line
 * placements. Apart pairs listed placements that do not touch, Joined lays one and generates a
 * second that shares a word with it, and Crossing lays a single tile where two lines meet that are
 * not legal alone. Each hands its pairs to the sink with the points of the whole move. Score and
 * Distinct share scratch_, a copy of the board on which they lay both parts and which they must
 * leave as they found it.
 */
#include "ai/TwoPartMoves.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_set>

#include "core/WordPoints.h"

namespace Tessarix {

// What the pairing of placements apart reads of one placement.
struct TwoPartMoves::Part {
    // Counts the entries in use in both squares and codes, which run in parallel.
    int tiles = 0;
    int squares[Dictionary::kLongestWord] = {};
    int codes[Dictionary::kLongestWord] = {};  // the rack tile used: a letter or the joker
    // The squares a tile of the other part must not take: the part's own, and the first free
    // square past each of its tiles in every direction (a tile there would join its words).
    int touchCount = 0;
    // Five entries per tile are enough: its own square and one for each of the four steps.
    int touch[Dictionary::kLongestWord * 5] = {};
    // Squares 5 and 69 share bit 5, so a common bit only means that the lists must be compared,
    // while no common bit proves that no square is shared.
    std::uint64_t squareBits = 0;  // square mod 64, a quick test before the lists
    std::uint64_t touchBits = 0;
    int wordCount = 0;
    std::uint64_t words[Dictionary::kLongestWord + 1] = {};  // the words it makes, hashed
    int score = 0;
};

namespace {

constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Calls f with row, column, letter code and joker flag for each tile laid by the placement, in
// word order; board tiles inside the word are passed over. With length 4 and fresh 0b1010 it
// visits positions 1 and 3.
template <class F>
void ForEachFresh(const Placement& p, const LetterSet& letters, F&& f) {
    for (int i = 0; i < p.length; ++i) {
        if (!((p.fresh >> i) & 1u)) continue;
        f(p.Row(i), p.Column(i), letters.LetterCode(p.word[i]), ((p.jokers >> i) & 1u) != 0);
    }
}

// Folds one letter code into a running hash. The order of the letters counts, so words that are to
// be compared must start from kHashStart and be folded from first letter to last.
std::uint64_t Hash(std::uint64_t h, int code) {
    return (h ^ static_cast<std::uint64_t>(code + 1)) * 0x100000001b3ull;
}

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

// The bit of a line for PlacementLines (none off the board); the generator searches no line
// past its 64th.
std::uint64_t Bit(int line) {
    // The range is tested first because shifting by a negative count or by 64 and more is
    // undefined. Callers may therefore pass a line just outside the board and add nothing.
    return line >= 0 && line < 64 ? std::uint64_t{1} << line : 0;
}

}  // namespace

// The size and scratch_ are taken from the board here and are not refreshed, so the board must
// stay the same while this object is used.
TwoPartMoves::TwoPartMoves(const BoardGrid& board, const WordIndex& index)
    : board_(board),
      index_(index),
      letters_(index.Letters()),
      rows_(static_cast<int>(board.Rows())),
      columns_(static_cast<int>(board.Columns())),
      scratch_(board) {}

// Gathers what Apart needs for cheap pair tests: the tiles used, the squares closed to a partner,
// and a hash of each word made. The placement's own tiles are not on board_, so the walks below
// must allow for them.
TwoPartMoves::Part TwoPartMoves::Describe(const Placement& p) const {
    Part part;
    part.score = p.score;
    const int joker = letters_.JokerCode();
    ForEachFresh(p, letters_, [&](int r, int c, int code, bool isJoker) {
        const int square = r * columns_ + c;
        part.squares[part.tiles] = square;
        // The tile spent and the letter shown differ for a joker: here the joker's code is kept,
        // while the word hashes below use the letter shown.
        part.codes[part.tiles] = isJoker ? joker : code;
        ++part.tiles;
        part.squareBits |= 1ull << (square & 63);
    });
    const auto own = [&](int r, int c) {
        for (int i = 0; i < part.tiles; ++i) {
            if (part.squares[i] == r * columns_ + c) return true;
        }
        return false;
    };
    const auto add = [&](int square) {
        part.touch[part.touchCount++] = square;
        part.touchBits |= 1ull << (square & 63);
    };
    // In a row with new tiles in columns 3 and 4 and a board tile in column 5, the walk to the
    // right from column 3 passes 4 and 5 and closes column 6. Neighbouring tiles may list the same
    // square twice, which does no harm.
    for (int i = 0; i < part.tiles; ++i) {
        add(part.squares[i]);
        const int r0 = part.squares[i] / columns_;
        const int c0 = part.squares[i] % columns_;
        for (const auto& step : kSteps) {
            int r = r0 + step[0];
            int c = c0 + step[1];
            while (r >= 0 && c >= 0 && r < rows_ && c < columns_ &&
                   (!board_.IsEmpty(r, c) || own(r, c))) {
                r += step[0];
                c += step[1];
            }
            // Only a square on the board with a premium above 0 is listed, the same condition
            // Crossing sets for a square that is to take a tile.
            if (r >= 0 && c >= 0 && r < rows_ && c < columns_ && board_.Premium(r, c) > 0)
                add(r * columns_ + c);
        }
    }
    // The main word, then the cross word of each new tile.
    std::uint64_t main = kHashStart;
    for (int i = 0; i < p.length; ++i)
        main = Hash(main, letters_.LetterCode(p.word[i]));
    part.words[part.wordCount++] = main;
    // These steps run across the main word: down for an across word, and to the right for a down
    // word.
    const int dr = p.direction == Direction::Across ? 1 : 0;
    const int dc = 1 - dr;
    // All of the part's tiles lie in the main line, so a cross word holds just one of them and its
    // other letters can be read from the board.
    ForEachFresh(p, letters_, [&](int r, int c, int code, bool) {
        int from = 0;
        while (r - dr * (from + 1) >= 0 && c - dc * (from + 1) >= 0 &&
               !board_.IsEmpty(r - dr * (from + 1), c - dc * (from + 1)))
            ++from;
        int to = 0;
        while (r + dr * (to + 1) < rows_ && c + dc * (to + 1) < columns_ &&
               !board_.IsEmpty(r + dr * (to + 1), c + dc * (to + 1)))
            ++to;
        // With no board tile on either side there is no cross word, only a single letter.
        if (from + to == 0) return;
        std::uint64_t h = kHashStart;
        // Position 0 is the new tile, whose square is still empty on board_, so its letter comes
        // from the placement. With from 2 and to 1, k runs from -2 to 1 and hashes four letters.
        for (int k = -from; k <= to; ++k) {
            h = Hash(h, k == 0 ? code : CellLetter(board_.Cell(r + dr * k, c + dc * k)));
        }
        part.words[part.wordCount++] = h;
    });
    return part;
}

// On a first move only Joined runs, since its second part hangs on the first and not on words
// already lying there. `firsts` limits the first parts tried by Joined alone. After a stop each
// step returns early, so the sink may have seen only some of the moves.
void TwoPartMoves::Generate(const LetterCounts& rack, bool firstMove,
                            const std::vector<Placement>& oneLine, TwoPartSink& sink,
                            const std::atomic<bool>* stop, std::size_t firsts, bool crossing) {
    if (!firstMove) Apart(rack, oneLine, sink, stop);
    Joined(rack, oneLine, sink, stop, firsts);
    if (!firstMove && crossing) Crossing(rack, oneLine, sink, stop);
}

// Pairs placements that are each legal by themselves. Since no tile of one lies on or next to a
// word of the other, neither changes the other's words and the two scores can simply be added.
void TwoPartMoves::Apart(const LetterCounts& rack, const std::vector<Placement>& oneLine,
                         TwoPartSink& sink, const std::atomic<bool>* stop) {
    int rackTiles = 0;
    for (int n : rack)
        rackTiles += n;
    std::vector<Part> parts;
    parts.reserve(oneLine.size());
    for (const Placement& p : oneLine) {
        // A placement that uses the whole rack leaves no tile for a partner.
        if (p.Tiles() < rackTiles) parts.push_back(Describe(p));
    }
    // Highest scores first, so that a floor ends the pairing early.
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return parts[a].score > parts[b].score; });
    // Maps an index in parts back to oneLine, so its filter must be the same as the one that
    // filled parts. With a rack of 7 and placements of 2, 7 and 3 tiles, it holds 0 and 2.
    std::vector<std::size_t> placementOf;
    placementOf.reserve(parts.size());
    for (std::size_t i = 0; i < oneLine.size(); ++i) {
        if (oneLine[i].Tiles() < rackTiles) placementOf.push_back(i);
    }
    LetterCounts left = rack;
    // Starting b after a meets each pair once. Writing a + 1 < size, not a < size - 1, keeps an
    // empty list from wrapping round to a huge bound.
    for (std::size_t a = 0; a + 1 < order.size(); ++a) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
        const Part& first = parts[order[a]];
        // The next part is the best partner left, so if this sum is below the floor, all later
        // ones are too. With scores 30, 20, 12 and floor 45, 30 + 20 is tried, 30 + 12 ends the
        // inner loop, and 20 + 12 ends the outer one.
        if (first.score + parts[order[a + 1]].score < sink.Floor()) break;
        for (int i = 0; i < first.tiles; ++i)
            --left[first.codes[i]];
        const int room = rackTiles - first.tiles;
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const Part& second = parts[order[b]];
            // The floor is asked for again at each pair, so one that rises as the sink takes moves
            // cuts the search at once. A sum equal to the floor is still tried.
            if (first.score + second.score < sink.Floor()) break;
            if (second.tiles > room) continue;
            // Testing one way is enough: if a tile of the second lies on the first free square
            // past the first's tiles, the walk back from it meets a tile of the first.
            if ((first.touchBits & second.squareBits) != 0) {
                bool meets = false;
                for (int i = 0; i < second.tiles && !meets; ++i) {
                    for (int t = 0; t < first.touchCount; ++t) {
                        if (first.touch[t] == second.squares[i]) {
                            meets = true;
                            break;
                        }
                    }
                }
                if (meets) continue;
            }
            // The loop stops at the first tile the rack lacks, but that tile has been counted down
            // as well. `used` includes it, so the loop below restores exactly what was taken: with
            // one E left and two needed, the count goes 1, 0, -1 and back to 1.
            bool fits = true;
            int used = 0;
            while (used < second.tiles && fits)
                fits = --left[second.codes[used++]] >= 0;
            for (int i = 0; i < used; ++i)
                ++left[second.codes[i]];
            if (!fits) continue;
            // A word made by both parts would lie on the board twice after the move.
            bool repeats = false;
            for (int i = 0; i < first.wordCount && !repeats; ++i) {
                for (int j = 0; j < second.wordCount; ++j) {
                    if (first.words[i] == second.words[j]) {
                        repeats = true;
                        break;
                    }
                }
            }
            if (repeats) continue;
            sink.Take(oneLine[placementOf[order[a]]], oneLine[placementOf[order[b]]],
                      first.score + second.score);
        }
        for (int i = 0; i < first.tiles; ++i)
            ++left[first.codes[i]];
    }
}

// Lays each first part on a copy of the board as if it were settled, then lets the generator find
// second parts for the remaining tiles. The same move can turn up from either part or from another
// split, so moves are compared by their sorted tiles.
void TwoPartMoves::Joined(const LetterCounts& rack, const std::vector<Placement>& oneLine,
                          TwoPartSink& sink, const std::atomic<bool>* stop, std::size_t firsts) {
    int rackTiles = 0;
    for (int n : rack)
        rackTiles += n;
    const int joker = letters_.JokerCode();
    BoardGrid laid = board_;
    // mark[square]: the number (from 1) of the first part whose tile lies there.
    std::vector<std::size_t> mark(static_cast<std::size_t>(rows_) * columns_, 0);
    std::unordered_set<std::string> seen;
    std::vector<std::uint32_t> key;
    struct Collect : PlacementSink {
        std::vector<Placement> list;
        void Take(const Placement& p) override { list.push_back(p); }
    } seconds;
    const auto inside = [&](int r, int c) { return r >= 0 && c >= 0 && r < rows_ && c < columns_; };
    std::vector<std::size_t> order(oneLine.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting is needed only when the limit cuts something off. Otherwise all placements are tried
    // in the order given.
    if (firsts < order.size()) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
            return oneLine[x].score > oneLine[y].score;
        });
        order.resize(firsts);
    }
    for (const std::size_t a : order) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
        const Placement& first = oneLine[a];
        if (first.Tiles() >= rackTiles) continue;
        // What is left for the second part. The first part's tiles are laid as settled ones, so
        // the generator treats them like any board tile and may build on them.
        LetterCounts rest = rack;
        PlacementLines lines{0, 0};
        ForEachFresh(first, letters_, [&](int r, int c, int code, bool isJoker) {
            --rest[isJoker ? joker : code];
            laid.SetCell(r, c,
                         MakeCell(code, isJoker ? CellState::SettledJoker : CellState::Settled));
            mark[static_cast<std::size_t>(r * columns_ + c)] = a + 1;
        });
        // The second part lies in a line of the first's tiles, or holds a square at the end of a
        // word through one of them.
        ForEachFresh(first, letters_, [&](int r0, int c0, int, bool) {
            lines.across |= Bit(r0);
            lines.down |= Bit(c0);
            // A tile at row 7 with board tiles below it in rows 8 and 9 opens row 10 to across
            // words, because a tile there would lengthen the column's word. Its column is open
            // already.
            for (const auto& step : kSteps) {
                int r = r0 + step[0];
                int c = c0 + step[1];
                while (inside(r, c) && !laid.IsEmpty(r, c)) {
                    r += step[0];
                    c += step[1];
                }
                if (!inside(r, c)) continue;
                if (step[0] != 0) lines.across |= Bit(r);
                if (step[1] != 0) lines.down |= Bit(c);
            }
        });
        seconds.list.clear();
        // firstMove is false even at the start of a game, because the first part already lies on
        // this copy and the second has to join it.
        PlacementGenerator(laid, index_, lines).Generate(rest, false, seconds, stop);
        for (const Placement& second : seconds.list) {
            // Only a part whose words hold a tile of the first joins it.
            bool joins = false;
            key.clear();
            int minRow = rows_, maxRow = -1, minColumn = columns_, maxColumn = -1;
            // Packs a tile into one number: square from bit 7 up, letter code in bits 1 to 6,
            // joker flag in bit 0. Square 20 with code 4 laid by a joker gives 2560 + 8 + 1 =
            // 2569. It also widens the box around all new tiles.
            const auto note = [&](int r, int c, int code, bool isJoker) {
                key.push_back(static_cast<std::uint32_t>((r * columns_ + c) << 7 | code << 1 |
                                                         (isJoker ? 1 : 0)));
                minRow = std::min(minRow, r);
                maxRow = std::max(maxRow, r);
                minColumn = std::min(minColumn, c);
                maxColumn = std::max(maxColumn, c);
            };
            ForEachFresh(second, letters_, [&](int r0, int c0, int code, bool isJoker) {
                note(r0, c0, code, isJoker);
                for (const auto& step : kSteps) {
                    for (int r = r0 + step[0], c = c0 + step[1]; inside(r, c) && !joins;
                         r += step[0], c += step[1]) {
                        // The second part's own tiles are not on this copy, so the walk stops at
                        // them too. Whichever of them lies nearest to the first part finds it.
                        if (laid.IsEmpty(r, c)) break;
                        if (mark[static_cast<std::size_t>(r * columns_ + c)] == a + 1) joins = true;
                    }
                }
            });
            if (!joins) continue;
            ForEachFresh(first, letters_, note);
            // Tiles in one line with no gap between them are a one-line placement.
            if (minRow == maxRow || minColumn == maxColumn) {
                // Walks the box from end to end. A square counts as a gap when neither the board,
                // nor the first part, nor the second covers it.
                bool gap = false;
                for (int r = minRow, c = minColumn; r <= maxRow && c <= maxColumn;
                     r += minRow == maxRow ? 0 : 1, c += minRow == maxRow ? 1 : 0) {
                    if (!laid.IsEmpty(r, c)) continue;
                    bool mine = false;
                    ForEachFresh(second, letters_, [&](int rr, int cc, int, bool) {
                        mine = mine || (rr == r && cc == c);
                    });
                    if (!mine) gap = true;
                }
                if (!gap) continue;
            }
            // Sorted, so that the same tiles give the same text whichever part was laid first.
            std::sort(key.begin(), key.end());
            if (!seen.emplace(reinterpret_cast<const char*>(key.data()),
                              key.size() * sizeof(std::uint32_t))
                     .second) {
                continue;
            }
            // The parts share a word, so adding their own scores could count tiles or words
            // wrongly; the whole move is scored afresh.
            sink.Take(first, second, Score(first, second));
        }
        // Takes the first part up again, so that the next one starts from the plain board with no
        // marks left.
        ForEachFresh(first, letters_, [&](int r, int c, int, bool) {
            laid.SetCell(r, c, EmptyCell);
            mark[static_cast<std::size_t>(r * columns_ + c)] = 0;
        });
    }
}

// Lays both parts on scratch_ as fresh tiles and adds up each word that holds at least one of
// them. The parts must lie on squares that are empty there and must not share one, because the end
// of the method empties all their squares.
int TwoPartMoves::Score(const Placement& first, const Placement& second) {
    int fresh[2 * Dictionary::kLongestWord][2];
    int count = 0;
    for (const Placement* p : {&first, &second}) {
        ForEachFresh(*p, letters_, [&](int r, int c, int code, bool isJoker) {
            scratch_.SetCell(r, c,
                             MakeCell(code, isJoker ? CellState::FreshJoker : CellState::Fresh));
            fresh[count][0] = r;
            fresh[count][1] = c;
            ++count;
        });
    }
    // Each word holding a new tile once, known by its first square and direction.
    int counted[4 * Dictionary::kLongestWord][3];
    // Each new tile belongs to at most one word across and one down, so two entries per tile are
    // room enough.
    int words = 0;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        for (int d = 0; d < 2; ++d) {
            const int dr = d == 0 ? 0 : 1;
            const int dc = 1 - dr;
            int r = fresh[i][0];
            int c = fresh[i][1];
            // Going back to the first square gives all new tiles of a word the same key. Tiles in
            // columns 4 and 6 of a word that starts in column 3 both arrive at column 3, and the
            // second is skipped as known.
            while (r - dr >= 0 && c - dc >= 0 && !scratch_.IsEmpty(r - dr, c - dc)) {
                r -= dr;
                c -= dc;
            }
            bool known = false;
            for (int w = 0; w < words && !known; ++w)
                known = counted[w][0] == r && counted[w][1] == c && counted[w][2] == d;
            if (known) continue;
            WordPoints points;
            int length = 0;
            for (int rr = r, cc = c; rr < rows_ && cc < columns_ && !scratch_.IsEmpty(rr, cc);
                 rr += dr, cc += dc, ++length) {
                const int cell = scratch_.Cell(rr, cc);
                // The square's premium is passed on only for tiles of this move; a tile from an
                // earlier move brings its value alone.
                if (IsFreshState(StateOf(cell))) {
                    points.AddNewTile(letters_.SquareValue(cell), scratch_.Premium(rr, cc));
                } else {
                    points.AddBoardTile(letters_.SquareValue(cell));
                }
            }
            // A lone tile in this direction makes no word and scores nothing.
            if (length < 2) continue;
            counted[words][0] = r;
            counted[words][1] = c;
            counted[words][2] = d;
            ++words;
            total += points.Points();
        }
    }
    for (int i = 0; i < count; ++i)
        scratch_.SetCell(fresh[i][0], fresh[i][1], EmptyCell);
    return total;
}

namespace {

// A set of new tiles, as the one-line moves are known by it: (square, letter, joker), sorted.
class TileKey {
public:
    void Clear() { tiles_.clear(); }
    // Packs a tile in the same way as the key in Joined.
    void Add(int square, int code, bool joker) {
        tiles_.push_back(static_cast<std::uint32_t>(square << 7 | code << 1 | (joker ? 1 : 0)));
    }
    void AddFresh(const Placement& p, int columns, const LetterSet& letters) {
        ForEachFresh(p, letters, [&](int r, int c, int code, bool joker) {
            Add(r * columns + c, code, joker);
        });
    }
    // Sorts the tiles in place and returns their bytes, so equal sets give equal texts. More tiles
    // may be added afterwards and the text asked for again.
    std::string Text() {
        std::sort(tiles_.begin(), tiles_.end());
        return std::string(reinterpret_cast<const char*>(tiles_.data()),
                           tiles_.size() * sizeof(std::uint32_t));
    }

private:
    std::vector<std::uint32_t> tiles_;
};

}  // namespace

// For each suitable empty square, lays one crossing tile, generates lines through it across and
// down, and pairs them. Neither line may be a listed move, with or without the crossing tile,
// because Joined can start from such a line.
void TwoPartMoves::Crossing(const LetterCounts& rack, const std::vector<Placement>& oneLine,
                            TwoPartSink& sink, const std::atomic<bool>* stop) {
    int rackTiles = 0;
    for (int n : rack)
        rackTiles += n;
    // The least such move has three tiles: the crossing tile and one more in each line.
    if (rackTiles < 3) return;
    const int joker = letters_.JokerCode();
    const int alphabet = std::min(letters_.Length(), WordIndex::kMaxLetters);
    // The one-line moves by their tiles: a line legal alone makes the move a joined one.
    std::unordered_set<std::string> legal;
    TileKey key;
    for (const Placement& p : oneLine) {
        key.Clear();
        key.AddFresh(p, columns_, letters_);
        legal.insert(key.Text());
    }
    // Reads board_, not the copy, so the crossing tile never counts as a board tile here. Squares
    // off the board count as not occupied.
    const auto occupied = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < rows_ && c < columns_ && !board_.IsEmpty(r, c);
    };
    BoardGrid laid = board_;
    struct Collect : PlacementSink {
        std::vector<Placement> list;
        void Take(const Placement& p) override { list.push_back(p); }
    } found;
    std::vector<const Placement*> across;
    std::vector<const Placement*> down;
    std::unordered_set<std::string> seen;
    for (int row = 0; row < rows_ && row < 64; ++row) {
        for (int column = 0; column < columns_ && column < 64; ++column) {
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) return;
            // The across line alone fails here because of the unfinished word down through the
            // crossing tile, and that word needs a board tile above or below the square. The same
            // holds the other way round.
            if (!board_.IsEmpty(row, column) || board_.Premium(row, column) <= 0) continue;
            // Board tiles beside the square both across and down.
            if ((!occupied(row - 1, column) && !occupied(row + 1, column)) ||
                (!occupied(row, column - 1) && !occupied(row, column + 1))) {
                continue;
            }
            const int square = row * columns_ + column;
            // The lines through the square, and those of the first free squares past the tiles
            // beside it: a single tile there making words both ways is listed in its other line.
            PlacementLines lines{Bit(row), Bit(column)};
            for (const auto& step : kSteps) {
                int r = row + step[0];
                int c = column + step[1];
                while (occupied(r, c)) {
                    r += step[0];
                    c += step[1];
                }
                // The walk may end off the board, where Bit adds no line.
                if (step[0] != 0) lines.across |= Bit(r);
                if (step[1] != 0) lines.down |= Bit(c);
            }
            for (int code = 0; code < alphabet; ++code) {
                if (rack[code] == 0 && rack[joker] == 0) continue;
                // A letter tile and a joker showing the same letter are tried separately, since
                // they leave different tiles in the rack.
                for (const bool isJoker : {false, true}) {
                    if (rack[isJoker ? joker : code] == 0) continue;
                    LetterCounts rest = rack;
                    --rest[isJoker ? joker : code];
                    laid.SetCell(
                        row, column,
                        MakeCell(code, isJoker ? CellState::SettledJoker : CellState::Settled));
                    // across and down point into this list, so it may be refilled only once the
                    // pairs of the previous crossing tile are done.
                    found.list.clear();
                    // The words through the crossing square are not yet on the board: the
                    // rule of words laid twice is judged on the whole move below.
                    PlacementGenerator generator(laid, index_, lines);
                    generator.IgnoreWordsOnBoard();
                    generator.Generate(rest, false, found, stop);
                    laid.SetCell(row, column, EmptyCell);
                    // The lines through the crossing square: every new tile in its row (its
                    // column) with nothing but tiles between it and the crossing square.
                    across.clear();
                    down.clear();
                    for (const Placement& p : found.list) {
                        bool inRow = true;
                        bool inColumn = true;
                        ForEachFresh(p, letters_, [&](int r, int c, int, bool) {
                            inRow = inRow && r == row;
                            inColumn = inColumn && c == column;
                        });
                        // True when every square between each new tile and the crossing square
                        // holds a board tile or another tile of this placement. For a crossing at
                        // column 8 and a tile at column 5, columns 6 and 7 are checked. The
                        // callers test inRow or inColumn first, so the walk runs along the right
                        // line.
                        const auto reaches = [&](int dr, int dc) {
                            bool joined = true;
                            ForEachFresh(p, letters_, [&](int r, int c, int, bool) {
                                const int step =
                                    dr != 0 ? (r < row ? 1 : -1) : (c < column ? 1 : -1);
                                for (int rr = r + dr * step, cc = c + dc * step;
                                     joined && (rr != row || cc != column);
                                     rr += dr * step, cc += dc * step) {
                                    bool mine = false;
                                    ForEachFresh(p, letters_, [&](int r2, int c2, int, bool) {
                                        mine = mine || (r2 == rr && c2 == cc);
                                    });
                                    joined = occupied(rr, cc) || mine;
                                }
                            });
                            return joined;
                        };
                        // The down case does not ask for the direction: a single tile in the
                        // crossing column that also makes an across word is listed as across, yet
                        // it belongs to the down line.
                        if (inRow && p.direction == Direction::Across && reaches(0, 1))
                            across.push_back(&p);
                        else if (inColumn && reaches(1, 0))
                            down.push_back(&p);
                    }
                    for (const Placement* a : across) {
                        // The line across with the crossing tile laid in it.
                        Placement first = *a;
                        // The generator took the crossing tile for a board tile, so the word
                        // already contains its letter and only its bits are missing. With the word
                        // starting at column 5 and the crossing at column 8, bit 3 is set.
                        const int at = column - first.column;
                        first.fresh |= 1u << at;
                        if (isJoker) first.jokers |= 1u << at;
                        key.Clear();
                        key.AddFresh(first, columns_, letters_);
                        if (legal.count(key.Text()) != 0) continue;
                        key.Clear();
                        key.AddFresh(*a, columns_, letters_);
                        if (legal.count(key.Text()) != 0) continue;
                        for (const Placement* b : down) {
                            // Both lines were generated from the same remaining tiles, so each
                            // fits alone but together they may need a tile twice.
                            LetterCounts left = rest;
                            bool fits = true;
                            for (const Placement* p : {a, b}) {
                                ForEachFresh(*p, letters_, [&](int, int, int c, bool j) {
                                    fits = --left[j ? joker : c] >= 0 && fits;
                                });
                            }
                            if (!fits) continue;
                            key.Clear();
                            key.AddFresh(*b, columns_, letters_);
                            if (legal.count(key.Text()) != 0) continue;
                            // The key still holds the tiles of the down line, so adding the
                            // crossing tile tests that line in its full form.
                            key.Add(square, code, isJoker);
                            if (legal.count(key.Text()) != 0) continue;
                            if (!Distinct(first, *b)) continue;
                            key.Clear();
                            key.AddFresh(first, columns_, letters_);
                            key.AddFresh(*b, columns_, letters_);
                            if (!seen.insert(key.Text()).second) continue;
                            // The crossing tile belongs to the first part only; the second goes
                            // without it, so it is laid and counted once.
                            sink.Take(first, *b, Score(first, *b));
                        }
                    }
                }
            }
        }
    }
}

// Lays the whole move on scratch_, collects the words in every row and column, and checks that no
// two are alike. As in Score, the squares must be empty beforehand and are emptied again before
// returning.
bool TwoPartMoves::Distinct(const Placement& first, const Placement& second) {
    std::vector<std::pair<int, int>> fresh;
    for (const Placement* p : {&first, &second}) {
        ForEachFresh(*p, letters_, [&](int r, int c, int code, bool isJoker) {
            scratch_.SetCell(r, c,
                             MakeCell(code, isJoker ? CellState::FreshJoker : CellState::Fresh));
            fresh.emplace_back(r, c);
        });
    }
    // Every word of the board as it would be, by its letters.
    std::vector<std::string> words;
    for (int d = 0; d < 2; ++d) {
        const int outer = d == 0 ? rows_ : columns_;
        const int inner = d == 0 ? columns_ : rows_;
        for (int o = 0; o < outer; ++o) {
            std::string run;
            // One step past the end closes a word that reaches the edge of the board.
            for (int i = 0; i <= inner; ++i) {
                const int r = d == 0 ? o : i;
                const int c = d == 0 ? i : o;
                if (i < inner && !scratch_.IsEmpty(r, c)) {
                    // Words are compared by letter code, so a joker showing a letter equals the
                    // tile with that letter.
                    run += static_cast<char>(CellLetter(scratch_.Cell(r, c)));
                    continue;
                }
                if (run.size() >= 2) words.push_back(run);
                run.clear();
            }
        }
    }
    for (const auto& [r, c] : fresh)
        scratch_.SetCell(r, c, EmptyCell);
    // Sorting brings equal words side by side, which is where adjacent_find looks.
    std::sort(words.begin(), words.end());
    return std::adjacent_find(words.begin(), words.end()) == words.end();
}

}  // namespace Tessarix
