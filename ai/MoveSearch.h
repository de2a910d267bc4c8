#pragma once
// The computer's move search over one board snapshot: on the empty board the words the rack can
// lay, tried through every start square; otherwise every row, then every column, cut into
// segments of existing squares, each searched for the words that fit it. Each candidate is
// estimated and offered to the choice by level; what is kept is the move.
//
// The search only reads the board and the dictionary. It polls the stop flag after every segment
// of a line, after the pass over the rows, and once on the empty board, and ends when it is set.

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/BoardWords.h"
#include "ai/LetterCounts.h"
#include "ai/SearchTypes.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {

// Sees every candidate the search lists, in order, with its estimate; for tests and tools.
class SearchObserver {
public:
    virtual ~SearchObserver() = default;
    // A segment is about to be searched: Across for a row, Down for a column; `start` is the
    // column (row) of its first square and `line` the row (column) number.
    virtual void OnSegment(Direction direction, int line, int start, std::string_view pattern) = 0;
    // A candidate of the segment and its estimate (0: rejected).
    virtual void OnCandidate(const Candidate& candidate, int row, int column, int score) = 0;
    // The empty board's candidate list.
    virtual void OnRackWords(const std::vector<Candidate>& words) = 0;
};

struct StartSquareReach {
    int row = 0;
    int column = 0;
    int leftLimit = 0;   // 1 + existing squares to the left, at most 7
    int rightReach = 0;  // 1 + existing squares to the right
    int upLimit = 0;     // 1 + existing squares above, at most 7
    int downReach = 0;   // 1 + existing squares below
};

struct SearchSettings {
    int handSize = 7;  // the longest first word
    int level = 2;     // 1 easy, 2 normal, 3 hard
    const std::atomic<bool>* stop = nullptr;
    SearchObserver* observer = nullptr;
};

class MoveSearch {
public:
    // counts: the rack as searched (joker swaps applied), joker last. The index should be the
    // dictionary's current one; without it the search asks WordIndex::For. The words the index
    // avoids are never played, as main words or as cross words.
    MoveSearch(const BoardGrid& board, const Dictionary& dictionary, const LetterSet& letters,
               LetterCounts counts, SearchSettings settings,
               std::shared_ptr<const WordIndex> index = nullptr);
    ~MoveSearch();

    // Runs the whole search; the result is meaningless when the stop flag was set.
    BestMove Run(bool firstMove);
    // Whether the last run ended on the stop flag, for the tests.
    bool Stopped() const { return stopped_; }

    // The words already on the board, as the last run collected them.
    const BoardWordList& BoardWords() const;

private:
    class Parts;
    struct FirstMoveBounds;
    FirstMoveBounds BoundsAt(const StartSquareReach& s) const;

    void SearchFirstMove();
    std::vector<StartSquareReach> FindStartSquares() const;
    void ScanLines();
    void ScanLine(Direction direction, int line, int length);
    void ScanSegment(Direction direction, std::string_view pattern, int start, int line);
    bool StopRequested();

    const BoardGrid& grid_;
    const Dictionary& dictionary_;
    const LetterSet& letters_;
    LetterCounts counts_;
    SearchSettings settings_;
    std::shared_ptr<const WordIndex> index_;
    std::unique_ptr<Parts> parts_;
    std::vector<Candidate> candidates_;
    std::string pattern_;
    BestMove best_;
    bool stopped_ = false;
};

}  // namespace Tessarix
