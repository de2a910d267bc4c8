/*
 * Sets the points of each reviewed turn against the best placement found for the same board and
 * rack, and sums the difference by seat. positions[i] is the board the turn was played on and
 * positions[i + 1] holds what it scored, so both lists must come from the same game. A stop
 * request discards the whole review, rows already made included.
 */
#include "records/ImportedReview.h"

#include <algorithm>

namespace Tessarix {
namespace {

constexpr int kUsualHand = 7;
constexpr int kStandardBag = 1;

std::optional<TurnKind> KindOf(ImportedKind kind) {
    switch (kind) {
        case ImportedKind::Move:
            return TurnKind::Move;
        case ImportedKind::Exchange:
            return TurnKind::Exchange;
        case ImportedKind::Pass:
            return TurnKind::Pass;
        // Withdrawals, challenges, time penalties and end racks offer no placement to compare, so
        // they get no row.
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<GameReview> ReviewImported(const ImportedGame& game,
                                         const std::vector<ImportedPosition>& positions,
                                         std::shared_ptr<const WordIndex> index,
                                         const std::atomic<bool>* stop) {
    const LetterSet& letters = LettersOf(game.language);
    GameReview review;
    for (std::size_t i = 0; i < game.turns.size() && i + 1 < positions.size(); ++i) {
        const ImportedTurn& turn = game.turns[i];
        const std::optional<TurnKind> kind = KindOf(turn.kind);
        if (!kind || turn.rack.empty()) continue;
        std::vector<int> rack;
        for (const char letter : turn.rack)
            rack.push_back(letters.LetterCode(letter));
        const ImportedPosition& before = positions[i];
        ReviewRow row;
        // Skipped turns still count, so this is the turn's place in the whole game, from 1.
        row.turn = static_cast<int>(i) + 1;
        row.seat = turn.seat;
        row.kind = *kind;
        row.words = positions[i + 1].words;
        row.given = turn.count;
        row.played = positions[i + 1].ourScore;
        // A rack of 5 gives 7 and a rack of 9 gives 9, so the hand is never smaller than the rack.
        const int hand = std::max(kUsualHand, static_cast<int>(rack.size()));
        row.best = BestPlacementFor(before.board, rack, before.firstMove, hand, kStandardBag,
                                    letters, index, stop);
        // Tested after the search, so that a result the stop may have cut short never becomes a
        // row.
        if (stop != nullptr && stop->load()) return std::nullopt;
        // Best 30 and played 22 miss 8; a play above the best found misses 0, not a negative
        // amount.
        row.missed = std::max(0, row.best.score - row.played);
        ReviewSummary& summary = review.seats[turn.seat - 1];
        ++summary.turns;
        // A pass or an exchange counts here too when the best score is 0.
        if (row.missed == 0) ++summary.bestPlayed;
        summary.missed += row.missed;
        review.rows.push_back(std::move(row));
    }
    return review;
}

}  // namespace Tessarix
