/*
 * Searches the end of the game with both racks known, as a negamax with alpha-beta cuts, and picks
 * the turn with the best point margin. Solve loads the position and searches it to depth 1, 2, 3
 * and so on, so that a stop still leaves the choice of the last finished depth. Node plays moves
 * directly on board_ with Lay and TakeBack, which keep boardHash_ in step, and swaps racks_ so
 * that racks_[0] belongs to the side to move. Values are stored in table_ and move lists in
 * moves_, both under Key, and neither is cleared by Solve.
 */
#include "ai/EndGameSearch.h"

#include <algorithm>
#include <limits>

namespace Tessarix {
namespace {

// A quarter of the range leaves room to negate it and to add or subtract scores without overflow.
constexpr int kInfinity = std::numeric_limits<int>::max() / 4;
// The depth recorded for a position searched to the end of the game in every line.
constexpr int kComplete = 1000;
// Six turns in a row without a tile laid end the game.
constexpr int kPassesToEnd = 6;
// Past these, the tables start again, so that a long search takes some 50 MB for each at most.
constexpr std::size_t kMostEntries = std::size_t{1} << 20;
// Counts steps rather than positions, as the move lists differ in length.
constexpr std::size_t kMostSteps = std::size_t{1} << 18;

// Each stage can be reversed (an addition, a shift folded in by xor, an odd factor), so different
// inputs give different outputs.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t CellHash(int square, int cell) {
    // Square 17 with cell 4 becomes 17 * 256 + 5 = 4357 before mixing. The cell plus one must stay
    // under 256, or it would run into the bits of the square.
    return Mix(static_cast<std::uint64_t>(square) << 8 | static_cast<std::uint64_t>(cell + 1));
}

bool Empty(const LetterCounts& rack) {
    return std::all_of(rack.begin(), rack.end(), [](int n) { return n == 0; });
}

}  // namespace

EndGameSearch::EndGameSearch(std::shared_ptr<const WordIndex> index, EndGameSettings settings)
    : index_(std::move(index)), settings_(settings) {}

EndGameSearch::~EndGameSearch() = default;

// Once true it stays true until the next Solve, so all open Node calls unwind without looking at
// the clock again.
bool EndGameSearch::OutOfTime() {
    if (aborted_) return true;
    if ((settings_.stop != nullptr && settings_.stop->load(std::memory_order_relaxed)) ||
        std::chrono::steady_clock::now() >= settings_.deadline) {
        aborted_ = true;
    }
    return aborted_;
}

// Names a position by board, both racks and the passes in a row, which decide how near the end is.
// Side 0 is the side to move, so swapped racks give another key. Two tiles of code 3 for side 0
// enter as 1 << 40 | 3 << 8 | 2.
std::uint64_t EndGameSearch::Key(int passes) const {
    std::uint64_t key = boardHash_ ^ Mix(0x51u + static_cast<std::uint64_t>(passes));
    for (int side = 0; side < 2; ++side) {
        const LetterCounts& rack = racks_[side];
        for (std::size_t code = 0; code < rack.size(); ++code) {
            if (rack[code] == 0) continue;
            key ^= Mix((static_cast<std::uint64_t>(side + 1) << 40) | (code << 8) |
                       static_cast<std::uint64_t>(rack[code]));
        }
    }
    return key;
}

// Packs an option into the cells it sets and the tiles it takes from the rack. board_ must still
// show the position before the move, because the test for a covered joker reads it.
EndGameSearch::Step EndGameSearch::MakeStep(const ExpertOption& option) const {
    Step step;
    step.score = option.score;
    const int joker = index_->Letters().JokerCode();
    // A letter laid on a board joker frees it, and the joker laid next comes from the board.
    bool takenBack = false;
    for (const TilePlacement& tile : TilesOf(option, board_, index_->Letters())) {
        const bool isJoker = tile.cellValue >= CellStateStride;
        // A letter laid on a board joker, followed by that joker, writes two cells but uses one
        // rack tile: the letter.
        if ((!isJoker || !takenBack) && step.used < std::size(step.codes))
            step.codes[step.used++] = static_cast<std::int8_t>(isJoker ? joker : tile.cellValue);
        takenBack = !isJoker && board_.IsJoker(tile.row, tile.column);
        if (step.count < std::size(step.tiles)) {
            step.tiles[step.count++] = {static_cast<std::int8_t>(tile.row),
                                        static_cast<std::int8_t>(tile.column),
                                        static_cast<std::int16_t>(tile.cellValue)};
        }
    }
    return step;
}

// Returns a copy on purpose: deeper calls may clear moves_ while the caller is still going through
// its list.
std::vector<EndGameSearch::Step> EndGameSearch::MovesOf(std::uint64_t key, const LetterCounts& rack,
                                                        int count) {
    const auto known = moves_.find(key);
    if (known != moves_.end()) return known->second;
    ExpertSettings settings;
    settings.stop = settings_.stop;
    settings.twoParts = settings_.twoParts;
    settings.crossing = settings_.crossing;
    settings.joinedFirsts = settings_.joinedFirsts;
    std::vector<Step> steps;
    for (const ExpertOption& option :
         ExpertSearch(board_, index_, settings).EndGameMoves(rack, count)) {
        steps.push_back(MakeStep(option));
    }
    if (movesKept_ > kMostSteps) {
        moves_.clear();
        movesKept_ = 0;
    }
    movesKept_ += steps.size();
    moves_.emplace(key, steps);
    return steps;
}

// Expects the mover's rack, so it is called before racks_ is swapped, and TakeBack after it is
// swapped back.
void EndGameSearch::Lay(const Step& step, std::vector<Undo>& undo, LetterCounts& rack) {
    undo.clear();
    for (int i = 0; i < step.count; ++i) {
        const Step::Tile& tile = step.tiles[i];
        const int square = tile.row * columns_ + tile.column;
        const int before = board_.Cell(tile.row, tile.column);
        undo.push_back({square, before});
        // Empty squares have no part in the hash, so there is an old value to remove just when a
        // joker was covered. Xor with the same value adds it or takes it out.
        if (before != EmptyCell) boardHash_ ^= CellHash(square, before);
        boardHash_ ^= CellHash(square, tile.cell);
        board_.SetCell(tile.row, tile.column, tile.cell);
    }
    for (int i = 0; i < step.used; ++i)
        --rack[static_cast<std::size_t>(step.codes[i])];
}

void EndGameSearch::TakeBack(const Step& step, const std::vector<Undo>& undo, LetterCounts& rack) {
    // Going backwards ends with the oldest value, even if a step wrote the same square twice.
    for (auto u = undo.rbegin(); u != undo.rend(); ++u) {
        const int row = u->square / columns_;
        const int column = u->square % columns_;
        boardHash_ ^= CellHash(u->square, board_.Cell(row, column));
        if (u->cell != EmptyCell) boardHash_ ^= CellHash(u->square, u->cell);
        board_.SetCell(row, column, u->cell);
    }
    for (int i = 0; i < step.used; ++i)
        ++rack[static_cast<std::size_t>(step.codes[i])];
}

// Returns the points the side to move will still gain on the other, not counting what was scored
// before. complete is never set to true here, just lowered when a line was cut off by depth. After
// an abort the value means nothing, so callers test aborted_ before using it.
int EndGameSearch::Node(int depth, int alpha, int beta, int passes, bool& complete) {
    ++nodes_;
    if (OutOfTime()) return 0;
    const bool mineEmpty = Empty(racks_[0]);
    // The game is over when both racks are empty or the passes are used up; tiles left over add or
    // cost no points.
    if ((mineEmpty && Empty(racks_[1])) || passes >= kPassesToEnd) return 0;
    if (depth == 0) {
        complete = false;
        return 0;
    }
    const std::uint64_t key = Key(passes);
    int first = -1;
    if (const auto hit = table_.find(key); hit != table_.end()) {
        const Entry& e = hit->second;
        if (e.depth >= depth) {
            // Bound 0 is an exact value. A lower bound helps if it already reaches beta, an upper
            // bound if it does not exceed alpha; otherwise the position is searched again.
            const bool fits = e.bound == 0 || (e.bound > 0 && e.value >= beta) ||
                              (e.bound < 0 && e.value <= alpha);
            if (fits) {
                complete = complete && e.complete;
                return e.value;
            }
        }
        // Even an entry too shallow to answer gives the move to try first, which makes early cuts
        // likelier. An index equal to the number of moves means the pass.
        first = e.best;
    }
    const std::vector<Step> moves =
        mineEmpty ? std::vector<Step>{} : MovesOf(key, racks_[0], settings_.moves);
    if (aborted_) return 0;
    // The move that was best here before, then the highest scores, the pass last.
    std::vector<int> order;
    order.reserve(moves.size() + 1);
    if (first >= 0 && first <= static_cast<int>(moves.size())) order.push_back(first);
    for (int i = 0; i <= static_cast<int>(moves.size()); ++i) {
        if (i != first) order.push_back(i);
    }
    const int alphaBefore = alpha;
    int best = -kInfinity;
    int bestIndex = -1;
    bool allComplete = true;
    std::vector<Undo> undo;
    for (const int i : order) {
        const bool pass = i == static_cast<int>(moves.size());
        int value = 0;
        bool childComplete = true;
        if (pass) {
            std::swap(racks_[0], racks_[1]);
            // What is good for one side is bad for the other, so the value is negated and the
            // window turned round.
            value = -Node(depth - 1, -beta, -alpha, passes + 1, childComplete);
            std::swap(racks_[0], racks_[1]);
        } else {
            const Step& step = moves[static_cast<std::size_t>(i)];
            Lay(step, undo, racks_[0]);
            std::swap(racks_[0], racks_[1]);
            // The child's window, shifted by the points of this move.
            value = step.score -
                    Node(depth - 1, step.score - beta, step.score - alpha, 0, childComplete);
            std::swap(racks_[0], racks_[1]);
            TakeBack(step, undo, racks_[0]);
        }
        // Tested after the move is taken back, so that an abort leaves the board and racks as they
        // were.
        if (aborted_) return 0;
        allComplete = allComplete && childComplete;
        if (value > best) {
            best = value;
            bestIndex = i;
        }
        alpha = std::max(alpha, value);
        if (alpha >= beta) break;
    }
    complete = complete && allComplete;
    if (table_.size() > kMostEntries) table_.clear();
    // Looked up anew, because the calls below add entries and may have cleared the table.
    Entry& e = table_[key];
    e.value = best;
    // If no line was cut by depth, a deeper search would change nothing, so the entry serves at
    // any depth asked for.
    e.depth = static_cast<std::int16_t>(allComplete ? kComplete : depth);
    // For a window of 5 to 12, a best of 3 is stored as an upper bound, 15 as a lower bound and 9
    // as exact.
    e.bound = static_cast<std::int8_t>(best <= alphaBefore ? -1 : best >= beta ? 1 : 0);
    e.complete = allComplete;
    e.best = static_cast<std::int16_t>(bestIndex);
    return best;
}

// passes is the number of passes in a row before this turn. If time runs out before depth 1 is
// finished, the result is a pass with done unset.
EndGameResult EndGameSearch::Solve(const BoardGrid& board, const LetterCounts& toMove,
                                   const LetterCounts& other, int passes) {
    EndGameResult result;
    result.best.kind = ExpertOption::Kind::Pass;
    board_ = board;
    columns_ = static_cast<int>(board.Columns());
    boardHash_ = 0;
    for (unsigned r = 0; r < board.Rows(); ++r) {
        for (unsigned c = 0; c < board.Columns(); ++c) {
            const int cell = board.Cell(r, c);
            if (cell != EmptyCell)
                boardHash_ ^= CellHash(static_cast<int>(r * board.Columns() + c), cell);
        }
    }
    const std::size_t kinds = static_cast<std::size_t>(index_->Letters().TileKinds());
    racks_[0] = toMove;
    racks_[1] = other;
    // Gives both racks a place for every kind of tile, joker included, since Lay and TakeBack
    // index them by code.
    racks_[0].resize(kinds, 0);
    racks_[1].resize(kinds, 0);
    aborted_ = false;
    nodes_ = 0;

    // The turn being chosen keeps its options, to hand the chosen one back.
    ExpertSettings settings;
    settings.stop = settings_.stop;
    settings.twoParts = settings_.twoParts;
    settings.crossing = settings_.crossing;
    settings.joinedFirsts = settings_.joinedFirsts;
    std::vector<ExpertOption> options;
    if (!Empty(racks_[0])) {
        options =
            ExpertSearch(board_, index_, settings).EndGameMoves(racks_[0], settings_.rootMoves);
    }
    if (OutOfTime()) return result;
    std::vector<Step> steps;
    for (const ExpertOption& option : options)
        steps.push_back(MakeStep(option));
    // The pass comes last and has no step, so index steps.size() stands for it, as in Node.
    ExpertOption pass;
    pass.kind = ExpertOption::Kind::Pass;
    options.push_back(pass);

    std::vector<int> order(options.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::vector<Undo> undo;
    // Enough turns for every tile to be laid one at a time, five passes before each.
    int tiles = 0;
    for (const LetterCounts& rack : racks_) {
        for (int n : rack)
            tiles += n;
    }
    // At most five passes and one laying per tile, then six passes to end the game: 3 tiles give 6
    // * 4 = 24 turns.
    const int deepest = kPassesToEnd * (tiles + 1);
    for (int depth = 1; depth <= deepest; ++depth) {
        int alpha = -kInfinity;
        int bestIndex = -1;
        bool complete = true;
        for (const int i : order) {
            const bool isPass = i == static_cast<int>(steps.size());
            bool childComplete = true;
            int value = 0;
            if (isPass) {
                std::swap(racks_[0], racks_[1]);
                value = -Node(depth - 1, -kInfinity, -alpha, passes + 1, childComplete);
                std::swap(racks_[0], racks_[1]);
            } else {
                const Step& step = steps[static_cast<std::size_t>(i)];
                Lay(step, undo, racks_[0]);
                std::swap(racks_[0], racks_[1]);
                // The upper end of the window stays open at the root, so no option is skipped; a
                // reply that shows an option to be no better than alpha ends that option early.
                value =
                    step.score - Node(depth - 1, -kInfinity, step.score - alpha, 0, childComplete);
                std::swap(racks_[0], racks_[1]);
                TakeBack(step, undo, racks_[0]);
            }
            if (aborted_) break;
            complete = complete && childComplete;
            // An equal value does not replace the choice, so between equals the one tried first
            // wins, which is the last depth's choice.
            if (value > alpha) {
                alpha = value;
                bestIndex = i;
            }
        }
        result.nodes = nodes_;
        // A depth broken off midway is dropped whole, since options not yet tried might have been
        // better.
        if (aborted_ || bestIndex < 0) break;
        result.done = true;
        result.depth = depth;
        result.spread = alpha;
        result.best = options[static_cast<std::size_t>(bestIndex)];
        result.best.equity = alpha;
        // The next depth tries this depth's choice first.
        std::stable_partition(order.begin(), order.end(), [&](int i) { return i == bestIndex; });
        // No line ran into the depth limit, so searching deeper would give the same margin.
        if (complete) {
            result.exact = true;
            break;
        }
    }
    return result;
}

}  // namespace Tessarix
