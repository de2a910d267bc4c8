/*
 * Rules out finished games and games without a human first, then counts the turns to drop from the
 * record's end.
 */
#include "game/TakeBack.h"

namespace Tessarix {

TakeBackPlan PlanTakeBack(const GameRecord& record) {
    const bool firstHuman = record.settings.seats[0].type == SeatKind::Human;
    const bool secondHuman = record.settings.seats[1].type == SeatKind::Human;
    if (record.finished) return {TakeBackState::GameOver};
    if (!firstHuman && !secondHuman) return {TakeBackState::ComputersOnly};
    const int turns = static_cast<int>(record.turns.size());
    if (firstHuman && secondHuman) {
        if (turns == 0) return {TakeBackState::NoTurnYet};
        return {TakeBackState::Allowed, record.turns.back().seat, 1};
    }
    const int human = firstHuman ? 1 : 2;
    // Searches backwards for the human's latest turn: with 4 turns and that one at index 2, turns
    // - turn = 2 come off.
    for (int turn = turns - 1; turn >= 0; --turn) {
        if (record.turns[static_cast<std::size_t>(turn)].seat == human) {
            return {TakeBackState::Allowed, human, turns - turn};
        }
    }
    return {TakeBackState::NoTurnYet};
}

}  // namespace Tessarix
