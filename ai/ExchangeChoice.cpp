/*
 * Empties rack slots by chance, drawing only for slots that hold a code from 0 to jokerCode.
 */
#include "ai/ExchangeChoice.h"

#include <random>

namespace Tessarix {

std::vector<int> ChooseExchange(std::vector<int>& rack, int jokerCode, std::uint32_t seconds) {
    std::mt19937 draw(seconds);
    std::vector<int> given;
    for (int& slot : rack) {
        if (slot < 0 || slot > jokerCode) continue;
        // Remainders 6 to 9 give the tile back.
        if (draw() % 10 > 5) {
            given.push_back(slot);
            slot = -1;
        }
    }
    return given;
}

}  // namespace Tessarix
