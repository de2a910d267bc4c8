#pragma once
// The tiles nobody has drawn yet. The end of the list is the top of the bag.

#include <memory>
#include <random>
#include <vector>

#include "core/Clock.h"

namespace Tessarix {

class TileBag {
public:
    explicit TileBag(SecondsClock clock = SystemSeconds);
    // A copy draws on exactly as the original would.
    TileBag(const TileBag& other);
    TileBag& operator=(const TileBag& other);
    TileBag(TileBag&&) noexcept = default;
    TileBag& operator=(TileBag&&) noexcept = default;
    ~TileBag() = default;

    // Empties the bag, seeds a new MT19937 from the clock, then puts in tileCounts[c] tiles of
    // each tile code c in code order (jokers last).
    void Fill(const std::vector<int>& tileCounts);
    void Shuffle();
    // Up to n tiles from the top, in the order drawn.
    std::vector<int> Draw(int n);
    // Puts the tiles on top in list order and shuffles; an empty list changes nothing.
    void ReturnTiles(const std::vector<int>& tiles);
    bool IsEmpty() const { return tiles_.empty(); }
    const std::vector<int>& Tiles() const { return tiles_; }

private:
    SecondsClock clock_;
    std::vector<int> tiles_;
    std::unique_ptr<std::mt19937> generator_;
};

}  // namespace Tessarix
