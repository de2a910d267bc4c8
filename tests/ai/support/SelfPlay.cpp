/*
 * Plays both sides of a game from an empty board until it holds enough words or four turns in a
 * row lay nothing, and hands back the position reached. One generator, seeded once, drives the
 * shuffles and the random picks, so any extra or reordered draw changes every later position. Each
 * turn searches with the current rack, lays the chosen word on board and rack together, or else
 * swaps the whole rack. An empty rack slot is -1 throughout, which is how laying, refilling and
 * swapping fit together.
 */
#include "SelfPlay.h"

#include <algorithm>
#include <string>

#include "ai/BoardWords.h"
#include "ai/LetterCounts.h"
#include "ai/MoveSearch.h"
#include "ai/SearchBoard.h"

namespace Tessarix::Testing {
namespace {

struct Scored {
    std::string word;
    int row, column;
    Direction direction;
};

// Keeps every candidate that scores, for a random pick.
class Collector : public SearchObserver {
public:
    // OnCandidate gets no direction, so the one announced with the segment is remembered here and
    // stamped on the candidates that follow.
    void OnSegment(Direction direction, int, int, std::string_view) override {
        direction_ = direction;
    }
    void OnCandidate(const Candidate& candidate, int row, int column, int score) override {
        if (score > 0) scored.push_back({std::string(candidate.word), row, column, direction_});
    }
    void OnRackWords(const std::vector<Candidate>&) override {}
    std::vector<Scored> scored;

private:
    Direction direction_ = Direction::Across;
};

int WordsOn(const BoardGrid& board, const LetterSet& letters) {
    return static_cast<int>(CollectBoardWords(SearchBoard(board, letters)).Words().size());
}

}  // namespace

SeededBag::SeededBag(const LetterSet& letters, int pool, std::uint32_t seed) : random_(seed) {
    const std::vector<int>& counts = letters.TileCounts(pool);
    for (int code = 0; code < static_cast<int>(counts.size()); ++code) {
        // One entry per physical tile: counts of {2, 0, 1} put 0, 0, 2 in the bag before the
        // shuffle.
        tiles_.insert(tiles_.end(), static_cast<std::size_t>(counts[code]), code);
    }
    std::shuffle(tiles_.begin(), tiles_.end(), random_);
}

int SeededBag::Draw() {
    if (tiles_.empty()) return -1;
    const int tile = tiles_.back();
    tiles_.pop_back();
    return tile;
}

void SeededBag::Refill(std::vector<int>& rack) {
    for (int& slot : rack) {
        if (slot < 0) slot = Draw();
    }
}

void SeededBag::Return(const std::vector<int>& tiles) {
    tiles_.insert(tiles_.end(), tiles.begin(), tiles.end());
    std::shuffle(tiles_.begin(), tiles_.end(), random_);
}

bool LayWord(BoardGrid& board, std::vector<int>& rack, const LetterSet& letters,
             std::string_view word, int row, int column, Direction direction) {
    // All work happens on copies that are moved back only at the end, so a failure halfway through
    // the word leaves the caller's board and rack untouched.
    BoardGrid laid = board;
    std::vector<int> left = rack;
    for (std::size_t p = 0; p < word.size(); ++p) {
        const unsigned r = static_cast<unsigned>(direction == Direction::Down ? row + p : row);
        const unsigned c =
            static_cast<unsigned>(direction == Direction::Down ? column : column + p);
        if (!laid.Inside(r, c) || laid.Premium(r, c) <= 0) return false;
        const int code = letters.LetterCode(word[p]);
        if (code < 0 || code >= letters.Length()) return false;
        // A square already filled must show the same letter and costs the rack nothing.
        if (!laid.IsEmpty(r, c)) {
            if (CellLetter(laid.Cell(r, c)) != code) return false;
            continue;
        }
        auto slot = std::find(left.begin(), left.end(), code);
        int value = code;
        // With one A and a joker in the rack, a word needing two new A's takes the tile first and
        // the joker second, because the used slot becomes -1 and cannot be found again.
        if (slot == left.end()) {
            slot = std::find(left.begin(), left.end(), letters.JokerCode());
            value = code + CellStateStride;
        }
        if (slot == left.end()) return false;
        *slot = -1;
        laid.SetCell(r, c, value);
    }
    board = std::move(laid);
    rack = std::move(left);
    return true;
}

Position SelfPlay(const BoardGrid& emptyBoard, const Dictionary& dictionary,
                  const LetterSet& letters, int words, std::uint32_t seed, Choice choice,
                  int handSize, int pool) {
    SeededBag bag(letters, pool, seed);
    std::vector<int> racks[2] = {std::vector<int>(handSize, -1), std::vector<int>(handSize, -1)};
    bag.Refill(racks[0]);
    bag.Refill(racks[1]);
    Position position{emptyBoard, racks[0], true, 0};
    int idle = 0;
    // Four idle turns mean each player has failed twice running.
    for (int turn = 0; position.words < words && idle < 4; ++turn) {
        std::vector<int>& rack = racks[turn % 2];
        Collector collector;
        SearchSettings settings;
        settings.handSize = handSize;
        settings.observer = choice == Choice::Random ? &collector : nullptr;
        MoveSearch search(position.board, dictionary, letters, CountLetters(rack, letters),
                          settings);
        const BestMove best = search.Run(position.firstMove);
        bool laid = false;
        if (choice == Choice::Random && !collector.scored.empty()) {
            // The distribution includes both ends, hence the size minus one; the check for an
            // empty list keeps that from wrapping around.
            const Scored& pick = collector.scored[std::uniform_int_distribution<std::size_t>(
                0, collector.scored.size() - 1)(bag.Random())];
            laid = LayWord(position.board, rack, letters, pick.word, pick.row, pick.column,
                           pick.direction);
        }
        if (!laid && best.score > 0) {
            laid = LayWord(position.board, rack, letters, best.word, best.row, best.column,
                           best.direction);
        }
        if (laid) {
            idle = 0;
            position.firstMove = false;
            // Recounted from the board, since one move can form several words.
            position.words = WordsOn(position.board, letters);
        } else {
            // Change the whole rack when nothing fits.
            std::vector<int> given;
            for (int& slot : rack) {
                if (slot >= 0) given.push_back(slot);
                slot = -1;
            }
            ++idle;
            // Drawing comes before returning, so this refill cannot hand back the old tiles. With
            // 3 tiles in the bag and 7 given up, 3 are drawn here, 7 go back, and the refill below
            // draws the missing 4 from those.
            bag.Refill(rack);
            bag.Return(given);
        }
        bag.Refill(rack);
        position.rack = racks[(turn + 1) % 2];
    }
    return position;
}

}  // namespace Tessarix::Testing
