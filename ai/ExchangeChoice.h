#pragma once
// When the computer finds no move it gives tiles back at random: each tile of the rack, jokers
// included, goes with four chances in ten. The draw is seeded from the clock in whole seconds,
// so a test or a bug report can replay it. Drawing nothing makes the turn a pass.

#include <cstdint>
#include <vector>

namespace Tessarix {

// Returns the codes given back, in rack order, and empties their slots (-1).
std::vector<int> ChooseExchange(std::vector<int>& rack, int jokerCode, std::uint32_t seconds);

}  // namespace Tessarix
