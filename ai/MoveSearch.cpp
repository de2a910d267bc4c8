/*
 * Picks a move from one board snapshot, keeping the best found so far in best_. Run builds a fresh
 * Parts; then either SearchFirstMove compares placements by estimate alone, or ScanLines hands
 * each line to ScanLine, which cuts it into patterns for ScanSegment. There the generator lists
 * candidates, the scorer estimates them, and ConsiderCandidate decides by level whether one
 * replaces best_. The search methods need parts_ to be built first, and they refill candidates_
 * and pattern_ as work buffers.
 */
#include "ai/MoveSearch.h"

#include <algorithm>

#include "ai/CandidateGenerator.h"
#include "ai/MoveChoice.h"
#include "ai/MoveScorer.h"
#include "ai/SearchBoard.h"
#include "core/PremiumFactors.h"

namespace Tessarix {

// What one search builds from the snapshot, in the order it needs them.
class MoveSearch::Parts {
public:
    // The empty board's search does not collect the board's words.
    Parts(const BoardGrid& grid, const Dictionary& dictionary, const LetterSet& letters,
          const WordIndex& index, const LetterCounts& counts, bool collectWords)
        : board(grid, letters),
          boardWords(collectWords ? CollectBoardWords(board) : BoardWordList{}),
          scorer(board, dictionary, boardWords, letters, index.AvoidedWords().get()),
          generator(index, dictionary, counts, boardWords, board.LettersShown()) {}

    // Members are initialised in this order, whatever the constructor lists: the word list reads
    // board, and the scorer takes both. The scorer keeps references to board and boardWords, so a
    // Parts must stay at one address.
    SearchBoard board;
    BoardWordList boardWords;
    MoveScorer scorer;
    CandidateGenerator generator;
};

MoveSearch::MoveSearch(const BoardGrid& board, const Dictionary& dictionary,
                       const LetterSet& letters, LetterCounts counts, SearchSettings settings,
                       std::shared_ptr<const WordIndex> index)
    : grid_(board),
      dictionary_(dictionary),
      letters_(letters),
      counts_(std::move(counts)),
      settings_(settings),
      index_(std::move(index)) {
    // An index fits only this dictionary revision and this very LetterSet, compared by address; an
    // equal copy of the letters counts as a different one.
    if (!index_ || index_->Revision() != dictionary.Revision() || &index_->Letters() != &letters) {
        // The avoided words carry over from the replaced index; without them the computer could
        // play those words.
        index_ = WordIndex::For(dictionary, letters, index_ ? index_->AvoidedWords() : nullptr);
    }
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that class.
MoveSearch::~MoveSearch() = default;

// Empty before the first Run and after a first-move run. The reference into parts_ ends when the
// next Run replaces the Parts.
const BoardWordList& MoveSearch::BoardWords() const {
    static const BoardWordList none;
    return parts_ ? parts_->boardWords : none;
}

// Once seen, a stop sticks until the next Run, even if the flag is cleared meanwhile. Relaxed
// order is enough, since no other data is read on the strength of the flag.
bool MoveSearch::StopRequested() {
    if (settings_.stop != nullptr && settings_.stop->load(std::memory_order_relaxed)) {
        stopped_ = true;
    }
    return stopped_;
}

BestMove MoveSearch::Run(bool firstMove) {
    best_ = BestMove{};
    stopped_ = false;
    parts_ = std::make_unique<Parts>(grid_, dictionary_, letters_, *index_, counts_, !firstMove);
    if (firstMove) {
        SearchFirstMove();
    } else {
        ScanLines();
    }
    return best_;
}

// On a bare board a placement scores its letters times the premiums of the squares it covers, so
// the letter sum of a word times the best letter premium and all the word premiums within reach
// bounds every placement of it through one start square. A word whose bound does not beat the
// kept score cannot replace it, and is not tried.
struct MoveSearch::FirstMoveBounds {
    // Per word length: the bound's factor across and down.
    int across[Dictionary::kLongestWord + 1];
    int down[Dictionary::kLongestWord + 1];
};

MoveSearch::FirstMoveBounds MoveSearch::BoundsAt(const StartSquareReach& s) const {
    const SearchBoard& board = parts_->board;
    // Both behind and ahead count the start square itself. With behind 7, ahead 8 and length 3, i
    // runs from -2 to 2: five squares, although one word covers three of them.
    auto factor = [&](int length, int behind, int ahead, int dr, int dc) {
        int letter = 1;
        int word = 1;
        for (int i = -std::min(behind, length) + 1; i < std::min(ahead, length); ++i) {
            const int premium = board.Premium(board.Index(s.row + i * dr, s.column + i * dc));
            letter = std::max(letter, LetterFactor(premium));
            word *= WordFactor(premium);
        }
        return letter * word;
    };
    FirstMoveBounds bounds{};
    for (int length = 1; length <= Dictionary::kLongestWord; ++length) {
        bounds.across[length] = factor(length, s.leftLimit, s.rightReach, 0, 1);
        bounds.down[length] = factor(length, s.upLimit, s.downReach, 1, 0);
    }
    return bounds;
}

void MoveSearch::SearchFirstMove() {
    parts_->generator.GenerateRackWords(settings_.handSize, candidates_);
    if (settings_.observer != nullptr) settings_.observer->OnRackWords(candidates_);
    const std::vector<StartSquareReach> starts = FindStartSquares();
    if (StopRequested()) return;
    MoveScorer& scorer = parts_->scorer;
    const bool bare = parts_->board.Bare();
    for (const StartSquareReach& s : starts) {
        const FirstMoveBounds bounds = bare ? BoundsAt(s) : FirstMoveBounds{};
        for (const Candidate& candidate : candidates_) {
            const int length = static_cast<int>(candidate.word.size());
            bool tryAcross = true;
            bool tryDown = true;
            // The bound holds on a bare board only; otherwise each placement that fits is
            // estimated.
            if (bare) {
                int sum = 0;
                for (char c : candidate.word)
                    sum += letters_.LetterValue(c);
                // Strict like the comparisons below, so a tie keeps the earlier placement. A
                // letter sum of 9 with a factor of 4 gives 36, and the word is skipped once 36 is
                // kept.
                tryAcross = sum * bounds.across[length] > best_.score;
                tryDown = sum * bounds.down[length] > best_.score;
            }
            // k is the number of letters before the start square; k < length keeps the word on
            // that square.
            for (int k = 0; tryAcross && k < s.leftLimit && k < length; ++k) {
                // The length - k letters from the start square on must fit in rightReach: for five
                // letters and a reach of 3, k of 0 and 1 are skipped and 2 is tried.
                if (k + s.rightReach < length) continue;
                const int estimate =
                    scorer.ScoreMove(candidate.word, s.row, s.column - k, Direction::Across);
                if (estimate > best_.score) {
                    best_ = {s.row, s.column - k, estimate, Direction::Across,
                             std::string(candidate.word)};
                }
            }
            for (int k = 0; tryDown && k < s.upLimit && k < length; ++k) {
                if (k + s.downReach < length) continue;
                const int estimate =
                    scorer.ScoreMove(candidate.word, s.row - k, s.column, Direction::Down);
                if (estimate > best_.score) {
                    best_ = {s.row - k, s.column, estimate, Direction::Down,
                             std::string(candidate.word)};
                }
            }
        }
    }
}

// Goes column by column, so the leftmost start square comes first, then the upper one. With equal
// estimates that order decides the move.
std::vector<StartSquareReach> MoveSearch::FindStartSquares() const {
    const SearchBoard& board = parts_->board;
    auto exists = [&](int row, int column) {
        return board.Inside(row, column) && board.Premium(board.Index(row, column)) > 0;
    };
    auto run = [&](int row, int column, int dr, int dc) {
        int count = 0;
        for (row += dr, column += dc; exists(row, column); row += dr, column += dc)
            ++count;
        return count;
    };
    std::vector<StartSquareReach> found;
    for (int column = 0; column < board.Columns(); ++column) {
        for (int row = 0; row < board.Rows(); ++row) {
            if (board.Premium(board.Index(row, column)) != static_cast<int>(PremiumKind::Start)) {
                continue;
            }
            // In a row of 15 squares without holes, a start square at column 7 has seven squares
            // on either side: leftLimit is 8 cut to 7, rightReach is 8.
            found.push_back({row, column, std::min(7, 1 + run(row, column, 0, -1)),
                             1 + run(row, column, 0, 1), std::min(7, 1 + run(row, column, -1, 0)),
                             1 + run(row, column, 1, 0)});
        }
    }
    return found;
}

void MoveSearch::ScanLines() {
    const SearchBoard& board = parts_->board;
    // The loop only tests stopped_; the polling that sets it happens in ScanLine.
    for (int row = 0; row < board.Rows() && !stopped_; ++row) {
        ScanLine(Direction::Across, row, board.Columns());
    }
    if (StopRequested()) return;
    for (int column = 0; column < board.Columns() && !stopped_; ++column) {
        ScanLine(Direction::Down, column, board.Rows());
    }
}

void MoveSearch::ScanLine(Direction direction, int line, int length) {
    const SearchBoard& board = parts_->board;
    pattern_.clear();
    bool lettered = false;
    int start = 0;
    // Runs one step past the line so that the end closes the last segment as a hole does. On that
    // step i < length fails first, so the square is not read.
    for (int i = 0; i <= length; ++i) {
        const int square =
            direction == Direction::Across ? board.Index(line, i) : board.Index(i, line);
        if (i < length && board.Premium(square) > 0) {
            pattern_ += board.Occupied(square) ? board.Shown(square) : '-';
            lettered = lettered || board.Occupied(square);
            continue;
        }
        // A new word has to join a tile in its own segment here, so a segment without letters is
        // passed over, as is a single square.
        if (pattern_.size() > 1 && lettered) ScanSegment(direction, pattern_, start, line);
        // A stop ends the whole scan: the turn throws its result away.
        if (StopRequested()) return;
        pattern_.clear();
        lettered = false;
        start = i + 1;
    }
}

void MoveSearch::ScanSegment(Direction direction, std::string_view pattern, int start, int line) {
    SearchObserver* observer = settings_.observer;
    if (observer != nullptr) observer->OnSegment(direction, line, start, pattern);
    parts_->generator.GenerateCandidates(pattern, candidates_);
    MoveScorer& scorer = parts_->scorer;
    // The easy level takes only a longer word, so a candidate no longer than the kept one need
    // not be estimated unless someone watches.
    const bool onlyLonger = settings_.level <= 1 && observer == nullptr;
    for (const Candidate& candidate : candidates_) {
        if (onlyLonger && candidate.word.size() <= best_.word.size()) continue;
        // The offset counts from the segment's first square: a segment starting at 6 and an offset
        // of 2 put the first letter at 8.
        const int along = start + static_cast<int>(candidate.offset);
        const int row = direction == Direction::Across ? line : along;
        const int column = direction == Direction::Across ? along : line;
        const int score = scorer.ScoreMove(candidate.word, row, column, direction);
        if (observer != nullptr) observer->OnCandidate(candidate, row, column, score);
        // An estimate of 0 means rejected, so the choice by level must not see it; the observer
        // has already been told.
        if (score != 0) {
            ConsiderCandidate(best_, settings_.level, row, column, score, direction,
                              candidate.word);
        }
    }
}

}  // namespace Tessarix
