#pragma once
// The one seedable point of the game's randomness: the bag and the computer's exchange draw are
// seeded from the time in whole seconds since 1970, read through a clock that tests replace.

#include <cstdint>
#include <functional>

namespace Tessarix {

using SecondsClock = std::function<std::uint32_t()>;

// The system time in whole seconds since 1970-01-01 00:00 UTC, truncated to 32 bits.
std::uint32_t SystemSeconds();

}  // namespace Tessarix
