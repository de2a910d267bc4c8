#include "game/TileBag.h"

#include <algorithm>

namespace Tessarix {

TileBag::TileBag(SecondsClock clock) : clock_(std::move(clock)) {}

TileBag::TileBag(const TileBag& other)
    : clock_(other.clock_),
      tiles_(other.tiles_),
      generator_(other.generator_ ? std::make_unique<std::mt19937>(*other.generator_) : nullptr) {}

TileBag& TileBag::operator=(const TileBag& other) {
    if (this != &other) *this = TileBag(other);
    return *this;
}

void TileBag::Fill(const std::vector<int>& tileCounts) {
    tiles_.clear();
    // A new generator per game, seeded from the clock, so that two games dealt in the same second
    // get the same bag and a bug report can replay a deal.
    generator_ = std::make_unique<std::mt19937>(clock_());
    for (int code = 0; code < static_cast<int>(tileCounts.size()); ++code) {
        tiles_.insert(tiles_.end(), std::max(tileCounts[code], 0), code);
    }
}

void TileBag::Shuffle() {
    const std::size_t n = tiles_.size();
    if (n < 2) return;
    // Tiles given back before any Fill still need a generator.
    if (!generator_) generator_ = std::make_unique<std::mt19937>(clock_());

    // The plain remainder on purpose: this exact sequence of draws fixes the order a seed gives.
    std::vector<int> temp = tiles_;
    for (std::size_t i = n - 1; i >= 1; --i) {
        const std::uint32_t r = (*generator_)();
        const std::size_t j = r % temp.size();
        tiles_[i] = temp[j];
        temp.erase(temp.begin() + static_cast<std::ptrdiff_t>(j));
    }
    tiles_[0] = temp.front();
}

std::vector<int> TileBag::Draw(int n) {
    std::vector<int> drawn;
    while (n-- > 0 && !tiles_.empty()) {
        drawn.push_back(tiles_.back());
        tiles_.pop_back();
    }
    return drawn;
}

void TileBag::ReturnTiles(const std::vector<int>& tiles) {
    if (tiles.empty()) return;
    tiles_.insert(tiles_.end(), tiles.begin(), tiles.end());
    Shuffle();
}

}  // namespace Tessarix
