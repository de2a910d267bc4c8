#pragma once
// Moves whose new tiles lie in more than one line, made of two one-line parts. The game accepts
// any set of new tiles that keeps the board joined with every word in the dictionary, so two
// placements far apart, or one laid against another, are one move. Two kinds are listed:
//
//   apart   two placements of the board that share no word (no tile of one lies in, or at the
//           end of, a word of the other), neither making a word the other makes. Each is legal
//           alone, and the move scores their sum. Never on the first move, where two groups of
//           tiles would not join.
//   joined  a placement of the board, then a placement on the board with the first laid whose
//           words hold a tile of the first: touching it, extending its words, or crossing its
//           line on one of its tiles. Each part makes its own words; the move scores as the game
//           counts the whole, every word holding a new tile once.
//
//   crossing  two lines of new tiles crossing on a new tile that has board tiles beside it
//           both across and down, where neither line, nor the tiles of either line but the
//           crossing one, is a legal move alone (else the move is a joined one). Not covered:
//           the crossing tile with board tiles beside it in one direction only, where a line is
//           illegal alone only because a word would lie on the board twice.
//
// A set of tiles that lies in one line as one word is the one-line generator's, and is left out;
// every other move is listed once, the tiles of the rack used once. Board jokers are not taken
// back by these moves.

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "ai/LetterCounts.h"
#include "ai/PlacementGenerator.h"
#include "ai/WordIndex.h"
#include "core/BoardGrid.h"

namespace Tessarix {

class TwoPartSink {
public:
    virtual ~TwoPartSink() = default;
    // first: one of the placements handed to Generate; second: the other part (for a joined
    // move, as laid on the board with the first part on it). A crossing move hands the line
    // across with the crossing tile laid in it, and the line down as laid on the board with the
    // crossing tile on it. score: the whole move's points.
    virtual void Take(const Placement& first, const Placement& second, int score) = 0;
    // Moves apart scoring less are not wanted; a ranking raises it as it fills.
    virtual int Floor() const { return std::numeric_limits<int>::min(); }
};

class TwoPartMoves {
public:
    TwoPartMoves(const BoardGrid& board, const WordIndex& index);

    // oneLine: every one-line placement of the rack on this board, without board jokers taken
    // back (the list PlacementGenerator makes). Joined moves are sought from the `firsts`
    // highest-scoring placements (all by default), each costing a search of its lines. Ends
    // early when the stop flag is set. crossing: crossing moves too.
    void Generate(const LetterCounts& rack, bool firstMove, const std::vector<Placement>& oneLine,
                  TwoPartSink& sink, const std::atomic<bool>* stop = nullptr,
                  std::size_t firsts = std::numeric_limits<std::size_t>::max(),
                  bool crossing = true);

    // The points the game gives the tiles of both parts laid together.
    int Score(const Placement& first, const Placement& second);
    // Whether every word of the board, both parts laid, is there once.
    bool Distinct(const Placement& first, const Placement& second);

private:
    struct Part;
    Part Describe(const Placement& p) const;
    void Apart(const LetterCounts& rack, const std::vector<Placement>& oneLine, TwoPartSink& sink,
               const std::atomic<bool>* stop);
    void Joined(const LetterCounts& rack, const std::vector<Placement>& oneLine, TwoPartSink& sink,
                const std::atomic<bool>* stop, std::size_t firsts);
    void Crossing(const LetterCounts& rack, const std::vector<Placement>& oneLine,
                  TwoPartSink& sink, const std::atomic<bool>* stop);

    const BoardGrid& board_;
    const WordIndex& index_;
    const LetterSet& letters_;
    int rows_ = 0;
    int columns_ = 0;
    BoardGrid scratch_;  // the board, with tiles laid on it while a move is scored
};

}  // namespace Tessarix
