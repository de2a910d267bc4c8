/*
 * Ranks what the side to move can do: lay tiles, give some back or pass. Gather runs the
 * generators and keeps the best finds in bounded heaps; while the bag holds tiles, a move is worth
 * its score plus the value of the tiles kept, and exchanges compete on that scale. Once the
 * opponent must hold the unseen tiles, equity becomes points less the best reply, and a deeper
 * search may put its own choice in front. With one tile in the bag, the leading moves are weighed
 * again over the possible draws. Each step in Rank relies on the order the step before it left.
 */
#include "ai/ExpertSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "ai/EndGameSearch.h"
#include "ai/TwoPartMoves.h"

#include "core/WordPoints.h"

namespace Tessarix {
namespace {

// How many of the highest-scoring moves the end of the game weighs against the replies.
constexpr int kEndGameCandidates = 12;
// The moves weighed at each turn of the end game (this many keeping tiles, as many going out),
// widened while the search stays quick.
constexpr int kEndGameWidths[] = {10, 25, 60};
// How many of the best moves, with one tile in the bag, are weighed by the end games the draws
// leave.
constexpr std::size_t kLastDrawCandidates = 6;

// Negative when p comes first, 0 when alike.
int Compare(const Placement& p, const Placement& q) {
    if (p.row != q.row) return p.row < q.row ? -1 : 1;
    if (p.column != q.column) return p.column < q.column ? -1 : 1;
    if (p.direction != q.direction) return p.direction > q.direction ? -1 : 1;
    if (p.length != q.length) return p.length < q.length ? -1 : 1;
    // The lengths are equal by now, so comparing p.length characters covers both words whole.
    const int order = std::char_traits<char>::compare(p.word, q.word, p.length);
    if (order != 0) return order;
    if (p.jokers != q.jokers) return p.jokers < q.jokers ? -1 : 1;
    return 0;
}

// Serves both the sorts and the heap in Best, so it must stay a strict order: two alike options
// give false both ways. The fields after equity and score only settle ties, which keeps the
// ranking from hanging on the order of generation.
bool Better(const ExpertOption& a, const ExpertOption& b) {
    if (a.equity != b.equity) return a.equity > b.equity;
    if (a.score != b.score) return a.score > b.score;
    if (a.kind != b.kind) return a.kind < b.kind;
    if (const int order = Compare(a.placement, b.placement); order != 0) return order < 0;
    // A move of one part before one of two.
    if (const int order = Compare(a.second, b.second); order != 0) return order < 0;
    // Exchanges carry no placement, so the counts given back are what tells two of equal equity
    // apart.
    return a.given < b.given;
}

// The most any tiles kept from the rack can be worth.
double BestLeave(const LeaveValues& leaves, const LetterCounts& rack, int pool) {
    // Tries each sub-rack by choosing, kind by kind, how many tiles to keep. Counts of 2 and 1
    // give 3 * 2 = 6 sub-racks, the empty and the full one included. The result is an upper bound
    // on the leave of a move, which Gather uses to drop two-part moves early.
    LetterCounts kept(rack.size(), 0);
    double best = -std::numeric_limits<double>::infinity();
    std::function<void(std::size_t)> choose = [&](std::size_t code) {
        if (code == rack.size()) {
            best = std::max(best, leaves.Value(kept, pool));
            return;
        }
        for (int n = 0; n <= rack[code]; ++n) {
            kept[code] = n;
            choose(code + 1);
        }
        kept[code] = 0;
    };
    choose(0);
    return best;
}

// The points of a move on the whole board as the game counts them: every word holding a square
// of this move (a taken-back joker's square included), each once. The move is laid on a board
// kept for the purpose and taken off again, so no candidate copies the board.
class BoardScorer {
public:
    // Holds the board by reference and copies it once. Score relies on the copy matching the board
    // between calls, so the board must outlive the scorer and stay unchanged while it is in use.
    BoardScorer(const BoardGrid& board, const LetterSet& letters)
        : board_(board), laid_(board), letters_(letters) {}

    int Score(const Placement& placement, const JokerSwap* swaps, std::size_t count) {
        squares_.clear();
        for (int i = 0; i < placement.length; ++i) {
            if (!((placement.fresh >> i) & 1u)) continue;
            const bool joker = ((placement.jokers >> i) & 1u) != 0;
            Set(placement.Row(i), placement.Column(i),
                MakeCell(letters_.LetterCode(placement.word[i]),
                         joker ? CellState::FreshJoker : CellState::Fresh));
        }
        // The letter comes from the untouched board: the square keeps the letter its joker showed
        // and only its state changes. The square also joins squares_, so the words through it are
        // counted even when the placement does not touch them.
        for (std::size_t s = 0; s < count; ++s) {
            Set(swaps[s].row, swaps[s].column,
                MakeCell(CellLetter(board_.Cell(swaps[s].row, swaps[s].column)),
                         CellState::Swapped));
        }
        // Each word through a square of this move, known by its first square and direction.
        int total = 0;
        starts_.clear();
        for (const auto& [row, column] : squares_) {
            // Direction 0 runs along the row, direction 1 down the column. Walking back to the
            // first filled square gives a word the same start from whichever of its squares the
            // walk began.
            for (int d = 0; d < 2; ++d) {
                const int dr = d == 0 ? 0 : 1;
                const int dc = 1 - dr;
                int r = row;
                int c = column;
                while (r - dr >= 0 && c - dc >= 0 && laid_.Cell(r - dr, c - dc) != EmptyCell) {
                    r -= dr;
                    c -= dc;
                }
                // Packs start and direction into one number: on 15 columns, a word going down from
                // row 2, column 3 gets (2 * 15 + 3) * 2 + 1 = 67. A second square of the same word
                // yields the same key and is skipped.
                const int key = (r * static_cast<int>(laid_.Columns()) + c) * 2 + d;
                if (std::find(starts_.begin(), starts_.end(), key) != starts_.end()) continue;
                starts_.push_back(key);
                WordPoints word;
                int length = 0;
                for (; r < static_cast<int>(laid_.Rows()) && c < static_cast<int>(laid_.Columns());
                     r += dr, c += dc, ++length) {
                    const int cell = laid_.Cell(r, c);
                    if (cell == EmptyCell) break;
                    if (IsFreshState(StateOf(cell))) {
                        word.AddNewTile(letters_.SquareValue(cell), laid_.Premium(r, c));
                    } else {
                        word.AddBoardTile(letters_.SquareValue(cell));
                    }
                }
                // A lone square in this direction is no word and adds nothing.
                if (length >= 2) total += word.Points();
            }
        }
        // Puts back what the board holds on the squares touched, so the next call starts from a
        // clean copy.
        for (const auto& [row, column] : squares_)
            laid_.SetCell(row, column, board_.Cell(row, column));
        return total;
    }

private:
    void Set(int row, int column, int cell) {
        laid_.SetCell(row, column, cell);
        squares_.emplace_back(row, column);
    }

    const BoardGrid& board_;
    BoardGrid laid_;
    const LetterSet& letters_;
    std::vector<std::pair<int, int>> squares_;
    std::vector<int> starts_;
};

// Hands each placement to a function with the tiles it leaves on the rack.
class LeaveSink : public PlacementSink {
public:
    using Handler = std::function<void(const Placement&, const LetterCounts& kept)>;
    // The rack is kept by reference and must outlive the sink. The counts passed to the handler
    // live in one buffer that the next placement overwrites, so a handler that needs them later
    // must copy them.
    LeaveSink(const LetterCounts& rack, const LetterSet& letters, Handler take)
        : rack_(rack), kept_(rack), letters_(letters), take_(std::move(take)) {}
    void Take(const Placement& p) override {
        kept_ = rack_;
        for (int i = 0; i < p.length; ++i) {
            if (!((p.fresh >> i) & 1u)) continue;
            // A joker is charged to the joker count, not to the letter it stands for.
            --kept_[((p.jokers >> i) & 1u) ? letters_.JokerCode() : letters_.LetterCode(p.word[i])];
        }
        take_(p, kept_);
    }

private:
    const LetterCounts& rack_;
    LetterCounts kept_;
    const LetterSet& letters_;
    Handler take_;
};

// Keeps the best options seen.
class Best {
public:
    // keep must be at least 1, because Offer reads the front of the heap as soon as the size
    // equals keep. The callers of Gather see to it with std::max.
    explicit Best(std::size_t keep) : keep_(keep) {}
    // With Better as the comparison, the heap has its worst option at the front, so one look
    // decides whether a newcomer gets in. With room for three and equities 30, 25 and 20, an offer
    // of 22 is pushed and the 20 popped.
    void Offer(ExpertOption option) {
        if (options_.size() == keep_ && !Better(option, options_.front())) return;
        options_.push_back(std::move(option));
        std::push_heap(options_.begin(), options_.end(), Better);
        if (options_.size() > keep_) {
            std::pop_heap(options_.begin(), options_.end(), Better);
            options_.pop_back();
        }
    }
    // The equity an option must reach to be kept; none while there is room.
    double Bar() const {
        return options_.size() < keep_ ? -std::numeric_limits<double>::infinity()
                                       : options_.front().equity;
    }
    // Hands the options over and leaves this object without them, so it is called once, after the
    // last offer.
    std::vector<ExpertOption> Sorted() {
        std::sort(options_.begin(), options_.end(), Better);
        return std::move(options_);
    }

private:
    std::size_t keep_;
    std::vector<ExpertOption> options_;
};

}  // namespace

// Lists the tiles in the order they are laid. A letter that frees a board joker comes directly
// before the joker it frees; WeighLastDraw depends on that pairing to tell a freed joker from one
// of the rack. The second part, if there is one, follows and takes back no jokers.
std::vector<TilePlacement> TilesOf(const ExpertOption& option, const BoardGrid& board,
                                   const LetterSet& letters) {
    std::vector<TilePlacement> tiles;
    const Placement& p = option.placement;
    int freed = static_cast<int>(option.swaps.size());
    std::vector<int> swapAt(static_cast<std::size_t>(p.length), -1);
    // Gives the swaps to the last jokers of the word, so the rack's own jokers are laid first.
    // With jokers at positions 1, 3 and 5 and two swaps, position 5 gets swap 1, position 3 gets
    // swap 0, and position 1 uses a rack joker.
    for (int i = p.length - 1; i >= 0 && freed > 0; --i) {
        if ((p.jokers >> i) & 1u) swapAt[static_cast<std::size_t>(i)] = --freed;
    }
    for (int i = 0; i < p.length; ++i) {
        if (!((p.fresh >> i) & 1u)) continue;
        const int code = letters.LetterCode(p.word[i]);
        if (!((p.jokers >> i) & 1u)) {
            tiles.push_back({code, p.Row(i), p.Column(i)});
            continue;
        }
        const int swap = swapAt[static_cast<std::size_t>(i)];
        if (swap >= 0) {
            const JokerSwap& s = option.swaps[static_cast<std::size_t>(swap)];
            tiles.push_back({CellLetter(board.Cell(s.row, s.column)), s.row, s.column});
        }
        // Adding one stride to the letter code marks the tile as a joker; a plain tile keeps the
        // bare code.
        tiles.push_back({code + CellStateStride, p.Row(i), p.Column(i)});
    }
    const Placement& q = option.second;
    for (int i = 0; i < q.length; ++i) {
        if (!((q.fresh >> i) & 1u)) continue;
        const int code = letters.LetterCode(q.word[i]);
        tiles.push_back(
            {(q.jokers >> i) & 1u ? code + CellStateStride : code, q.Row(i), q.Column(i)});
    }
    return tiles;
}

// The letters are read through index_, because the parameter index has already been moved from.
ExpertSearch::ExpertSearch(const BoardGrid& board, std::shared_ptr<const WordIndex> index,
                           ExpertSettings settings)
    : board_(board), index_(std::move(index)), letters_(index_->Letters()), settings_(settings) {}

// Starts from the full tile set and takes away the board and the given rack. What remains is the
// bag and the opponent's rack together, which cannot be told apart from here.
LetterCounts ExpertSearch::Unseen(const LetterCounts& rack) const {
    const std::vector<int>& all = letters_.TileCounts(std::clamp(settings_.pool, 0, 2));
    LetterCounts unseen(all.begin(), all.end());
    unseen.resize(static_cast<std::size_t>(letters_.TileKinds()), 0);
    for (unsigned r = 0; r < board_.Rows(); ++r) {
        for (unsigned c = 0; c < board_.Columns(); ++c) {
            const int cell = board_.Cell(r, c);
            if (cell == EmptyCell) continue;
            // A joker on the board uses up a joker of the set, not a tile of the letter it shows.
            const int code = board_.IsJoker(r, c) ? letters_.JokerCode() : CellLetter(cell);
            if (code <= letters_.JokerCode()) --unseen[code];
        }
    }
    for (int code = 0; code < letters_.TileKinds() && code < static_cast<int>(rack.size()); ++code)
        unseen[code] -= rack[code];
    // A board or rack holding more of a tile than the set would give a negative count, which would
    // hide other tiles in the sums made from this result.
    for (int& n : unseen)
        n = std::max(n, 0);
    return unseen;
}

// True when the unseen tiles fit in one hand. With hands of 7, 7 unseen tiles mean an empty bag,
// while 8 mean that one tile is left in it.
bool ExpertSearch::BagEmpty(const LetterCounts& rack) const {
    const LetterCounts unseen = Unseen(rack);
    int total = 0;
    for (int n : unseen)
        total += n;
    return total <= settings_.handSize;
}

// The highest score among moves of one line; taking back jokers and moves of two parts are not
// weighed here. Without a move the result is 0, which is what a reply that must pass is worth.
int ExpertSearch::BestScore(const BoardGrid& board, const WordIndex& index,
                            const LetterCounts& rack, const std::atomic<bool>* stop) {
    struct Top : PlacementSink {
        int best = 0;
        void Take(const Placement& p) override { best = std::max(best, p.score); }
    } top;
    PlacementGenerator(board, index).Generate(rack, false, top, stop);
    return top.best;
}

// Returns at most count options, best first, and an empty list if the search was stopped during
// Gather. An unstopped call with a positive count returns at least one option, a pass if nothing
// else was found.
std::vector<ExpertOption> ExpertSearch::Rank(const LetterCounts& rackIn, bool firstMove,
                                             int count) {
    LetterCounts rack = rackIn;
    rack.resize(static_cast<std::size_t>(letters_.TileKinds()), 0);
    // Ranking by score turns the end game off, so such a call goes on as if the bag still held
    // tiles.
    const bool bagEmpty = !settings_.byScore && BagEmpty(rack);
    const LetterCounts unseen = Unseen(rack);
    // One hand of the unseen tiles belongs to the opponent and the rest is the bag. The result may
    // be zero or less near the end.
    int bag = -settings_.handSize;
    for (int n : unseen)
        bag += n;
    // The end game keeps at least twelve moves of each group even when fewer are asked for, since
    // a lower score that leaves a poor reply can overtake the top one.
    const std::size_t keep =
        static_cast<std::size_t>(std::max(count, bagEmpty ? kEndGameCandidates : 1));
    std::vector<ExpertOption> options;
    std::vector<ExpertOption> out;
    Gather(rack, firstMove, keep, bagEmpty, options, out);
    if (settings_.stop != nullptr && settings_.stop->load()) return {};
    if (bagEmpty) {
        // EndGame expects the moves that go out at the head of the list and is told how many there
        // are.
        options.insert(options.begin(), out.begin(), out.end());
        EndGame(rack, out.size(), options);
        if (settings_.endGame) SolveEndGame(rack, unseen, options);
    } else {
        if (bag > 0 && !settings_.byScore) AddExchanges(rack, bag, options);
    }
    if (options.empty()) {
        ExpertOption pass;
        pass.kind = ExpertOption::Kind::Pass;
        pass.equity = settings_.leaves != nullptr && !bagEmpty
                          ? settings_.leaves->Value(rack, settings_.pool)
                          : 0;
        options.push_back(pass);
    }
    // Only for a bag with tiles: at the end of the game a new sort by equity would mix the moves
    // going out with the others and could displace the move SolveEndGame put first.
    if (!bagEmpty) std::stable_sort(options.begin(), options.end(), Better);
    if (!bagEmpty && bag == 1 && settings_.endGame) WeighLastDraw(rack, unseen, options);
    if (static_cast<int>(options.size()) > count) options.resize(static_cast<std::size_t>(count));
    return options;
}

// Up to count moves that keep tiles and as many that go out, merged into one list by score. No
// pass is added, so the list may be empty.
std::vector<ExpertOption> ExpertSearch::EndGameMoves(const LetterCounts& rackIn, int count) {
    LetterCounts rack = rackIn;
    rack.resize(static_cast<std::size_t>(letters_.TileKinds()), 0);
    std::vector<ExpertOption> options;
    std::vector<ExpertOption> out;
    Gather(rack, false, static_cast<std::size_t>(std::max(count, 1)), true, options, out);
    options.insert(options.begin(), out.begin(), out.end());
    std::stable_sort(options.begin(), options.end(), Better);
    return options;
}

// Fills kept with the best moves, sorted. When bagEmpty is set, moves that use the whole rack go
// to out instead, with room of their own, so high scores that keep tiles cannot crowd them out;
// otherwise out ends up empty. The one-line moves must come first, as the two-part search builds
// on them.
void ExpertSearch::Gather(const LetterCounts& rack, bool firstMove, std::size_t keep, bool bagEmpty,
                          std::vector<ExpertOption>& kept, std::vector<ExpertOption>& out) {
    const int joker = letters_.JokerCode();
    // At the end of the game the highest scores go to the reply test, the moves that go out
    // among them.
    Best best(keep);
    Best goingOut(keep);
    auto offer = [&](const Placement& p, const LetterCounts& kept, JokerSwapList swaps, int score,
                     const Placement* second = nullptr) {
        ExpertOption option;
        option.kind = ExpertOption::Kind::Move;
        option.placement = p;
        if (second != nullptr) option.second = *second;
        option.swaps = std::move(swaps);
        option.score = score;
        if (bagEmpty) {
            option.equity = score;
            const bool out = std::all_of(kept.begin(), kept.end(), [](int n) { return n == 0; });
            (out ? goingOut : best).Offer(std::move(option));
            return;
        }
        // Without leave values, or when ranking by score, equity is the bare score.
        const bool leave = settings_.leaves != nullptr && !settings_.byScore;
        option.equity = score + (leave ? settings_.leaves->Value(kept, settings_.pool) : 0);
        best.Offer(std::move(option));
    };

    PlacementGenerator generator(board_, *index_);
    std::vector<Placement> oneLine;
    LeaveSink plain(rack, letters_, [&](const Placement& p, const LetterCounts& kept) {
        offer(p, kept, {}, p.score);
        if (settings_.twoParts) oneLine.push_back(p);
    });
    generator.Generate(rack, firstMove, plain, settings_.stop);

    // Taking back board jokers: each rack letter that a board joker shows may stand in for a
    // joker, laid on that joker's square; a placement needing more jokers than the rack holds, or
    // one that keeps the rack's own joker, takes them back.
    if (!firstMove) {
        // The swaps are prepared from single tiles, so the counts are spread out: a count of 2
        // gives two slots. swapped becomes the rack as it would be with each of the listed swaps
        // made, a joker in place of each letter.
        std::vector<int> slots;
        for (int code = 0; code < static_cast<int>(rack.size()); ++code) {
            for (int n = 0; n < rack[code]; ++n)
                slots.push_back(code);
        }
        LetterCounts swapped = rack;
        const JokerSwapList swaps = PrepareJokerSwaps(board_, slots, swapped, letters_);
        if (!swaps.empty()) {
            BoardScorer scorer(board_, letters_);
            LeaveSink taking(swapped, letters_, [&](const Placement& p, const LetterCounts& left) {
                // A placement without jokers leaves most at 0, so nothing is offered for it here.
                // As most never passes the jokers laid, each joker taken back is laid again in the
                // same move.
                const int jokers = __builtin_popcount(p.jokers);
                const int most = std::min<int>(jokers, static_cast<int>(swaps.size()));
                // The swaps that add the most, each alone, first.
                std::vector<std::pair<int, int>> gain;
                for (std::size_t s = 0; s < swaps.size(); ++s) {
                    // Stored negated, so that an ascending sort puts the best swap first and the
                    // lower index first among equals.
                    gain.emplace_back(-scorer.Score(p, &swaps[s], 1), static_cast<int>(s));
                }
                std::sort(gain.begin(), gain.end());
                // k is the number of swaps made. Take 2 jokers laid, 1 in the rack and 3 swaps
                // possible: k runs from 1 to 2. With k = 1 the rack's own joker is used too; with
                // k = 2 it stays on the rack, at the price of one more letter.
                for (int k = std::max(1, jokers - rack[joker]); k <= most; ++k) {
                    JokerSwapList chosen;
                    LetterCounts kept = left;
                    // A swap not used gives its letter back instead of a joker.
                    for (int i = 0; i < static_cast<int>(gain.size()); ++i) {
                        const JokerSwap& swap = swaps[static_cast<std::size_t>(gain[i].second)];
                        if (i < k) {
                            chosen.push_back(swap);
                            continue;
                        }
                        ++kept[CellLetter(board_.Cell(swap.row, swap.column))];
                        --kept[joker];
                    }
                    if (kept[joker] < 0) continue;
                    // One swap was already scored while ranking. More need a fresh count, because
                    // a word through two swapped squares counts once and the single scores cannot
                    // be added up.
                    offer(p, kept, chosen,
                          k == 1 ? -gain[0].first : scorer.Score(p, chosen.data(), chosen.size()));
                }
            });
            generator.Generate(swapped, false, taking, settings_.stop);
        }
    }

    if (settings_.twoParts && !oneLine.empty()) {
        const bool leave = settings_.leaves != nullptr && !settings_.byScore && !bagEmpty;
        // Worked out once, before the pairs are tried, as it goes through each sub-rack.
        const double bestLeave = leave ? BestLeave(*settings_.leaves, rack, settings_.pool) : 0;
        class Pairs : public TwoPartSink {
        public:
            Pairs(std::function<void(const Placement&, const Placement&, int)> take,
                  std::function<double()> bar, double bestLeave)
                : take_(std::move(take)), bar_(std::move(bar)), bestLeave_(bestLeave) {}
            void Take(const Placement& first, const Placement& second, int score) override {
                take_(first, second, score);
            }
            // The lowest score still worth offering. A pair gains at most bestLeave over its
            // score, so with a bar of 31.5 and a best leave of 8.2 the floor is 23. Rounding down
            // keeps borderline pairs in. An infinite bar, while there is still room, must not be
            // cast to int, hence the early minimum.
            int Floor() const override {
                const double floor = std::floor(bar_() - bestLeave_);
                return floor < -1e9 ? std::numeric_limits<int>::min() : static_cast<int>(floor);
            }

        private:
            std::function<void(const Placement&, const Placement&, int)> take_;
            std::function<double()> bar_;
            double bestLeave_;
        };
        LetterCounts kept;
        Pairs pairs(
            [&](const Placement& first, const Placement& second, int score) {
                // Both parts draw on the same rack, so their tiles are taken from one count.
                kept = rack;
                for (const Placement* p : {&first, &second}) {
                    for (int i = 0; i < p->length; ++i) {
                        if (!((p->fresh >> i) & 1u)) continue;
                        --kept[((p->jokers >> i) & 1u) ? joker : letters_.LetterCode(p->word[i])];
                    }
                }
                offer(first, kept, {}, score, &second);
            },
            [&] { return bagEmpty ? std::min(best.Bar(), goingOut.Bar()) : best.Bar(); },
            bestLeave);
        TwoPartMoves(board_, *index_)
            .Generate(rack, firstMove, oneLine, pairs, settings_.stop, settings_.joinedFirsts,
                      settings_.crossing);
    }

    kept = best.Sorted();
    out = goingOut.Sorted();
}

// Adds one option for each different set of tiles that can be given back, valued by what is kept,
// since an exchange scores nothing. With counts of 2 and 1 and two tiles in the bag, six sets are
// tried; giving none and giving all three are dropped, leaving four. The list is not sorted here.
void ExpertSearch::AddExchanges(const LetterCounts& rack, int bag,
                                std::vector<ExpertOption>& options) const {
    LetterCounts kept(rack.size(), 0);
    std::vector<ExpertOption> exchanges;
    std::function<void(std::size_t)> choose = [&](std::size_t code) {
        if (code == rack.size()) {
            ExpertOption option;
            option.kind = ExpertOption::Kind::Exchange;
            option.given = rack;
            int given = 0;
            for (std::size_t c = 0; c < rack.size(); ++c) {
                option.given[c] -= kept[c];
                given += option.given[c];
            }
            // Tiles given back come back with the draw when the bag holds fewer.
            if (given == 0 || given > bag) return;
            option.equity =
                settings_.leaves != nullptr ? settings_.leaves->Value(kept, settings_.pool) : 0;
            exchanges.push_back(std::move(option));
            return;
        }
        for (int n = 0; n <= rack[code]; ++n) {
            kept[code] = n;
            choose(code + 1);
        }
        kept[code] = 0;
    };
    choose(0);
    options.insert(options.end(), exchanges.begin(), exchanges.end());
}

// The bag is empty: the opponent holds every unseen tile. Each candidate counts its points less
// the best reply it leaves; the moves that go out come first.
void ExpertSearch::EndGame(const LetterCounts& rack, std::size_t goingOut,
                           std::vector<ExpertOption>& options) const {
    // With the bag empty, the unseen tiles are the opponent's rack.
    const LetterCounts opponent = Unseen(rack);
    for (ExpertOption& option : options) {
        // A stop leaves the options not yet reached with their bare score as equity, and neither
        // adds the pass nor sorts.
        if (settings_.stop != nullptr && settings_.stop->load()) return;
        BoardGrid after = board_;
        for (const Placement* p : {&option.placement, &option.second}) {
            for (int i = 0; i < p->length; ++i) {
                if (!((p->fresh >> i) & 1u)) continue;
                const bool isJoker = ((p->jokers >> i) & 1u) != 0;
                after.SetCell(p->Row(i), p->Column(i),
                              MakeCell(letters_.LetterCode(p->word[i]),
                                       isJoker ? CellState::SettledJoker : CellState::Settled));
            }
        }
        for (const JokerSwap& swap : option.swaps)
            after.SetCell(swap.row, swap.column, CellLetter(board_.Cell(swap.row, swap.column)));
        // A move of 24 that allows a reply of 18 counts 6 and falls behind one of 20 that allows
        // only 5.
        option.equity = option.score - BestScore(after, *index_, opponent, settings_.stop);
    }
    ExpertOption pass;
    pass.kind = ExpertOption::Kind::Pass;
    // Passing earns nothing and leaves the opponent the board as it stands.
    pass.equity = -BestScore(board_, *index_, opponent, settings_.stop);
    options.push_back(pass);
    // Taken after the push, which may move the vector's storage. The two ranges are sorted apart,
    // so a move that goes out stays ahead of the others whatever its equity; the pass falls in the
    // second range.
    const auto out = options.begin() + static_cast<std::ptrdiff_t>(goingOut);
    std::stable_sort(options.begin(), out, Better);
    std::stable_sort(out, options.end(), Better);
}

namespace {

// Ignores score and equity, which the end-game search and the ranking set differently for the same
// move. Jokers taken back must match in the same order.
bool SameMove(const ExpertOption& a, const ExpertOption& b) {
    if (a.kind != b.kind) return false;
    if (a.kind != ExpertOption::Kind::Move) return a.given == b.given;
    if (Compare(a.placement, b.placement) != 0 || Compare(a.second, b.second) != 0) return false;
    if (a.swaps.size() != b.swaps.size()) return false;
    for (std::size_t i = 0; i < a.swaps.size(); ++i) {
        if (a.swaps[i].row != b.swaps[i].row || a.swaps[i].column != b.swaps[i].column)
            return false;
    }
    return true;
}

}  // namespace

// Puts the move found by the full search in front and leaves the rest in the order EndGame gave
// them. If not even the first width finishes a depth in time, the list stays as it was.
void ExpertSearch::SolveEndGame(const LetterCounts& rack, const LetterCounts& opponent,
                                std::vector<ExpertOption>& options) const {
    EndGameSettings settings;
    settings.twoParts = settings_.twoParts;
    settings.crossing = settings_.crossing;
    settings.stop = settings_.stop;
    const auto start = std::chrono::steady_clock::now();
    // One deadline covers the widths together, so a wider search only gets the time the narrower
    // ones left.
    settings.deadline = start + settings_.endGameTime;
    // Wider searches while the narrower ones end exactly within a small share of the time: a
    // move that scores little now (a block, a set-up) is weighed only by a wide one.
    EndGameResult result;
    for (const int moves : kEndGameWidths) {
        settings.moves = moves;
        settings.rootMoves = 3 * moves;
        // Each width gets a new search with its own table, because values found with fewer moves
        // per turn do not hold for a wider choice.
        EndGameSearch search(index_, settings);
        const EndGameResult wider = search.Solve(board_, rack, opponent);
        // An exact answer is not given up for a wider one that was cut off by the depth.
        if (!wider.done || (result.exact && !wider.exact)) break;
        result = wider;
        // With 8 seconds allowed, no wider search begins once 1 second has gone.
        if (!result.exact || std::chrono::steady_clock::now() - start > settings_.endGameTime / 8)
            break;
    }
    if (!result.done) return;
    // The chosen move may already be in the list, so that copy goes first to avoid a duplicate.
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [&](const ExpertOption& o) { return SameMove(o, result.best); }),
                  options.end());
    options.insert(options.begin(), result.best);
}

// Reweighs the leading moves when one tile is in the bag: whatever tile this side draws, the racks
// are then known and the rest can be searched. The values are gathered apart, so leaving early
// keeps options as they were.
void ExpertSearch::WeighLastDraw(const LetterCounts& rack, const LetterCounts& unseen,
                                 std::vector<ExpertOption>& options) const {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < options.size() && candidates.size() < kLastDrawCandidates; ++i) {
        if (options[i].kind == ExpertOption::Kind::Move) candidates.push_back(i);
    }
    if (candidates.empty()) return;
    EndGameSettings settings;
    settings.twoParts = settings_.twoParts;
    settings.crossing = settings_.crossing;
    settings.stop = settings_.stop;
    settings.deadline = std::chrono::steady_clock::now() + settings_.endGameTime;
    settings.moves = 6;
    settings.rootMoves = 12;
    // One search serves the candidates and draws together, so they share its table of positions
    // and a single deadline.
    EndGameSearch search(index_, settings);
    int drawn = 0;
    for (int n : unseen)
        drawn += n;
    std::vector<double> values;
    const int joker = letters_.JokerCode();
    for (const std::size_t i : candidates) {
        const ExpertOption& option = options[i];
        BoardGrid after = board_;
        LetterCounts mine = rack;
        bool takenBack = false;
        for (const TilePlacement& tile : TilesOf(option, board_, letters_)) {
            const bool isJoker = tile.cellValue >= CellStateStride;
            // A joker just freed from the board was never on the rack, so it is not charged to it.
            // The flag holds for one tile only, which works because TilesOf puts the freeing
            // letter directly before its joker.
            if (!isJoker || !takenBack) --mine[isJoker ? joker : tile.cellValue];
            takenBack = !isJoker && board_.IsJoker(tile.row, tile.column);
            after.SetCell(tile.row, tile.column, tile.cellValue);
        }
        // Every tile the bag may hold, as often as it may hold it; the opponent holds the rest.
        double sum = 0;
        for (std::size_t code = 0; code < unseen.size(); ++code) {
            if (unseen[code] == 0) continue;
            LetterCounts drawnRack = mine;
            ++drawnRack[code];
            LetterCounts theirs = unseen;
            --theirs[code];
            // The opponent moves next, so their rack goes first and the spread is seen from their
            // side; the sum below turns its sign.
            const EndGameResult reply = search.Solve(after, theirs, drawnRack);
            // Out of time: the choice by equity stands.
            if (!reply.done) return;
            sum += static_cast<double>(unseen[code]) * -reply.spread;
        }
        // The mean over the draws, weighted by how many of each tile are unseen. If 5 of 8 unseen
        // tiles lead to a spread of 10 for the opponent and 3 to one of -6, the sum is -50 + 18 =
        // -32 and the mean -4, so a move of 20 is worth 16.
        values.push_back(option.score + sum / std::max(drawn, 1));
    }
    std::vector<ExpertOption> weighed;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        weighed.push_back(options[candidates[k]]);
        weighed.back().equity = values[k];
    }
    std::stable_sort(
        weighed.begin(), weighed.end(),
        [](const ExpertOption& a, const ExpertOption& b) { return a.equity > b.equity; });
    // The indexes ascend, so erasing from the last one back keeps the earlier ones valid. The
    // copies in weighed were taken before this.
    for (auto k = candidates.rbegin(); k != candidates.rend(); ++k)
        options.erase(options.begin() + static_cast<std::ptrdiff_t>(*k));
    // These equities count points to the end of the game, not score plus leave, so the weighed
    // moves go in front as a block instead of being sorted in with the rest.
    options.insert(options.begin(), weighed.begin(), weighed.end());
}

}  // namespace Tessarix
