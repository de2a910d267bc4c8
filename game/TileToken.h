#pragma once
// A tile as the game screen moves it between the rack, the exchange panel, the board and the
// drag window: the letter shown on it and whether it is a joker. Letter 0 means no tile; a joker
// whose letter is not chosen shows "*".
//
//   {u'Q', 0}   the letter Q        {u'*', 1}   a joker in the rack
//   {u'E', 1}   a joker laid as E   {0, 0}      nothing

#include <cstdint>

namespace Tessarix {

struct TileToken {
    char16_t letter = 0;
    std::uint8_t joker = 0;

    bool IsTile() const { return letter != 0; }
    bool IsJoker() const { return joker != 0; }
    bool operator==(const TileToken&) const = default;
};

inline constexpr char16_t kJokerLetter = u'*';

}  // namespace Tessarix
