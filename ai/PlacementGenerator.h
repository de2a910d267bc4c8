#pragma once
// Every legal placement of rack tiles in one row or one column, with the points the game gives
// it, for the expert level. A placement lays one or more tiles in one line so that they and the
// board's tiles between and beside them make one word of two or more letters (the main word);
// every tile that touches board tiles across the line makes a cross word. The rules are those of
// a human move: the first move covers a star, a later one joins the board (through the main word
// or a cross word, so words in an empty line beside the board count), every word is in the
// dictionary, and no word lies twice on the board afterwards (a board word that the move extends
// is no longer there). A joker may show any letter; a tile laid from the rack and a joker showing
// the same letter are different placements. A single tile is listed once: across when it makes
// an across word, otherwise down.
//
// Words come from the word index, so they are the dictionary's counted words whose letters the
// game's tiles can show. Scores count with WordPoints, as the move checker does.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ai/LetterCounts.h"
#include "ai/SearchTypes.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {

struct Placement {
    int row = 0;  // the main word's first square
    int column = 0;
    Direction direction = Direction::Across;
    int length = 0;
    char word[Dictionary::kLongestWord] = {};  // the letters shown, as the dictionary holds them
    std::uint32_t fresh = 0;                   // bit p: the word's p-th square is laid in this move
    std::uint32_t jokers = 0;                  // bit p: ... and a joker from the rack lies there
    int score = 0;

    int Row(int p) const { return direction == Direction::Down ? row + p : row; }
    int Column(int p) const { return direction == Direction::Across ? column + p : column; }
    int Tiles() const { return __builtin_popcount(fresh); }
    std::string Word() const { return std::string(word, static_cast<std::size_t>(length)); }
};

class PlacementSink {
public:
    virtual ~PlacementSink() = default;
    virtual void Take(const Placement& placement) = 0;
};

// The rows (across) and columns (down) a generation searches, bit n for line n.
struct PlacementLines {
    std::uint64_t across = ~std::uint64_t{0};
    std::uint64_t down = ~std::uint64_t{0};
};

class PlacementGenerator {
public:
    // The index must be the dictionary's as it is now, over the same letters. Only the given
    // lines are searched (and prepared).
    PlacementGenerator(const BoardGrid& board, const WordIndex& index, PlacementLines lines = {});
    ~PlacementGenerator();

    // Lists placements whose words already lie on the board too (the caller judges that rule).
    void IgnoreWordsOnBoard() { wordsOnBoard_ = false; }

    // rack: tiles by code, the joker count last. Hands every placement to the sink, rows first,
    // then columns. Ends early, with a partial list, when the stop flag is set.
    void Generate(const LetterCounts& rack, bool firstMove, PlacementSink& sink,
                  const std::atomic<bool>* stop = nullptr);

private:
    struct Square;
    void PrepareSquares();
    void PrepareCross(int d, int square);
    // Looks up the cross word of the wanted letters on the square not yet looked up.
    void FinishCross(int d, int square, std::uint32_t wanted);
    void Line(int d, int line);
    void Anchor(int at);
    static constexpr int kMaxPrefix = 15;
    struct Prefix {
        std::uint32_t node = 0;
        int length = 0;
        std::uint32_t childMask = 0;
        std::uint32_t heldAfter = 0;  // the letters the rack holds once it is laid
        int jokersAfter = 0;
        std::uint32_t jokers = 0;  // bit i: the i-th tile is a joker
        std::uint8_t letters[kMaxPrefix] = {};
    };
    void CollectPrefixes(std::uint32_t node, int length, int most, Prefix& current);
    void ExtendRight(std::uint32_t node, int pos, int anchor, int depth);
    void Record(std::uint32_t node, int end);
    bool RepeatsAllowed(int end);
    // The letters the rack can still lay: any while it holds a joker.
    std::uint32_t Available() const {
        return counts_[WordIndex::kMaxLetters] > 0 ? allLetters_ : held_;
    }
    void Use(int code) {
        if (--counts_[code] == 0 && code < WordIndex::kMaxLetters) held_ &= ~(1u << code);
    }
    void Return(int code) {
        if (counts_[code]++ == 0 && code < WordIndex::kMaxLetters) held_ |= 1u << code;
    }
    std::vector<std::string> BoardWords() const;

    const BoardGrid& grid_;
    const WordIndex& index_;
    const LetterSet& letters_;
    PlacementLines lines_;
    int rows_ = 0;
    int columns_ = 0;
    int alphabet_ = 0;
    std::uint32_t allLetters_ = 0;
    int value_[WordIndex::kMaxLetters] = {};  // per letter code
    bool firstMove_ = false;
    bool wordsOnBoard_ = true;  // a word may not lie on the board twice
    std::vector<Square> squares_;
    // Board words by the index node where they end; words no tile can show are left out.
    std::vector<std::uint32_t> boardNodes_;
    bool boardRepeats_ = false;
    // Per square and direction with a cross word: the index node of each letter's cross word.
    std::vector<std::array<std::uint32_t, WordIndex::kMaxLetters>> crossNodes_;
    std::vector<Prefix> prefixes_[kMaxPrefix + 1];   // by length
    std::uint32_t prefixNext_[kMaxPrefix + 1] = {};  // the letters that can follow any of them
    // The words on the board and how often each lies there, counted when first needed.
    bool boardCounted_ = false;
    std::map<std::string, int> boardCount_;
    std::vector<std::string> boardTwice_;
    std::vector<std::pair<std::string, int>> change_;

    // The pass in progress.
    PlacementSink* sink_ = nullptr;
    int d_ = 0;
    int lineNo_ = 0;
    int lineLength_ = 0;
    int line_[64] = {};  // square indices along the line
    int room_[64] = {};  // the next hole or the line's end, from each position on
    int counts_[WordIndex::kMaxLetters + 1] = {};
    int jokerCode_ = 0;
    std::uint32_t held_ = 0;  // bit c: the rack holds letter c
    // The word being built, by position along the line.
    int letter_[64] = {};
    bool fresh_[64] = {};
    bool joker_[64] = {};
    std::uint32_t crossNode_[64] = {};
    int start_ = 0;
};

}  // namespace Tessarix
