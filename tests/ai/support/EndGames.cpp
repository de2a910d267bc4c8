/*
 * Plays a game between two racks that share one seeded bag and stops at the first turn that begins
 * with the bag empty. Each turn lists the one-line placements, lays the best as settled tiles,
 * empties the rack slots used and refills them. Board, racks and bag carry over from turn to turn,
 * so the refill must come last.
 */
#include "EndGames.h"

#include <algorithm>

#include "SelfPlay.h"
#include "ai/PlacementGenerator.h"

namespace Tessarix::Testing {

std::optional<EndGame> PlayToEndGame(const BoardGrid& emptyBoard, const WordIndex& index,
                                     std::uint32_t seed, int handSize, int pool) {
    const LetterSet& letters = index.Letters();
    SeededBag bag(letters, pool, seed);
    // -1 marks an empty slot, which Refill is to fill.
    std::vector<int> racks[2] = {std::vector<int>(static_cast<std::size_t>(handSize), -1),
                                 std::vector<int>(static_cast<std::size_t>(handSize), -1)};
    bag.Refill(racks[0]);
    bag.Refill(racks[1]);
    BoardGrid board = emptyBoard;
    bool firstMove = true;
    // Exchanges do not end this game: a board that blocks the highest scores is played on with
    // new tiles, up to a bound.
    for (int turn = 0; turn < 400; ++turn) {
        std::vector<int>& rack = racks[turn % 2];
        if (bag.Empty()) {
            return EndGame{board, CountLetters(rack, letters),
                           CountLetters(racks[1 - turn % 2], letters)};
        }
        struct Top : PlacementSink {
            Placement best;
            void Take(const Placement& p) override {
                // Strictly greater: among equal scores the first one listed stays.
                if (p.score > best.score) best = p;
            }
        } top;
        PlacementGenerator(board, index).Generate(CountLetters(rack, letters), firstMove, top);
        // A score still at 0 means that no placement was taken.
        if (top.best.score == 0) {
            // Nothing fits: the whole rack goes back to the bag for new tiles.
            bag.Return(rack);
            std::fill(rack.begin(), rack.end(), -1);
            bag.Refill(rack);
            continue;
        }
        firstMove = false;
        const Placement& p = top.best;
        for (int i = 0; i < p.length; ++i) {
            // Squares that already held a tile cost the rack nothing.
            if (!((p.fresh >> i) & 1u)) continue;
            const bool joker = ((p.jokers >> i) & 1u) != 0;
            const int code = letters.LetterCode(p.word[i]);
            const int tile = joker ? letters.JokerCode() : code;
            for (int& slot : rack) {
                if (slot == tile) {
                    slot = -1;
                    break;
                }
            }
            board.SetCell(p.Row(i), p.Column(i),
                          MakeCell(code, joker ? CellState::SettledJoker : CellState::Settled));
        }
        bag.Refill(rack);
    }
    // The turn limit ran out with tiles still in the bag.
    return std::nullopt;
}

}  // namespace Tessarix::Testing
