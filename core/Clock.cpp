/*
 * Reads the system clock as whole seconds; the fraction is dropped, so calls within one second
 * agree.
 */
#include "core/Clock.h"

#include <chrono>

namespace Tessarix {

std::uint32_t SystemSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace Tessarix
