/*
 * Joins both seats' names and hint counts, seat 1 first, once either count is above zero.
 */
#include "game/HintCounts.h"

namespace Tessarix {

std::string HintCountLine(const GameRecord& record) {
    if (record.hints[0] <= 0 && record.hints[1] <= 0) return {};
    return record.settings.seats[0].name + " " + std::to_string(record.hints[0]) + ", " +
           record.settings.seats[1].name + " " + std::to_string(record.hints[1]);
}

}  // namespace Tessarix
