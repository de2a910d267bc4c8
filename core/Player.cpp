/*
 * Keeps a seat's rack as a row of slots in which -1 marks an empty one; adding and taking tiles
 * overwrites slots and leaves their number unchanged.
 */
#include "core/Player.h"

#include <algorithm>
#include <functional>

namespace Tessarix {

Player::Player(std::string name, Board& board, Dictionary& dictionary, const LetterSet& letters,
               int handSize)
    : rack_(static_cast<std::size_t>(handSize), -1),
      name_(std::move(name)),
      board_(board),
      dictionary_(dictionary),
      letters_(letters) {}

int Player::EmptySlotCount() const {
    return static_cast<int>(std::count(rack_.begin(), rack_.end(), -1));
}

int Player::AddTiles(const std::vector<int>& tiles) {
    // Tile codes are 0 or more, so descending order moves the empty slots to the end: {3, -1, 7}
    // becomes {7, 3, -1}.
    std::sort(rack_.begin(), rack_.end(), std::greater<>());
    auto slot = std::find(rack_.begin(), rack_.end(), -1);
    for (int tile : tiles) {
        if (slot == rack_.end()) break;
        *slot++ = tile;
    }
    return static_cast<int>(tiles.size());
}

void Player::TakeFromRack(int code) {
    const auto found = std::find(rack_.begin(), rack_.end(), code);
    if (found != rack_.end()) *found = -1;
}

}  // namespace Tessarix
