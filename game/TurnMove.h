#pragma once
// What a seat does with its turn, as a value: tiles laid (with jokers, and letters laid on board
// jokers to take them back), tiles given back to the bag, or a pass. Its text is the middle of a
// record's turn line:
//
//   move 7,7=T 7,8=I 7,9=E*      (a joker showing E at 7,9; "7,9=E!" takes back the joker there)
//   exchange QX
//   pass
//
// optionally followed by "score N", the points the seat reckons its move makes (Match checks
// them). A text from outside (a peer) is read strictly: bounded in length and tiles, every word
// checked, anything else refused with ERecord naming what is wrong.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cell.h"
#include "game/GameRecord.h"

namespace Tessarix {

struct TurnMove {
    TurnKind kind = TurnKind::Pass;
    std::vector<RecordPlacement> placements;  // a move's tiles, in the order laid
    std::vector<int> given;                   // an exchange's tile codes, in order
    std::optional<int> score;                 // the seat's own reckoning, when it gives one
    bool operator==(const TurnMove&) const = default;

    static TurnMove Pass() { return {}; }
    static TurnMove Exchange(std::vector<int> given);
    static TurnMove Move(std::vector<RecordPlacement> placements);
};

// The move of a seat's turn as the seat left it: the tiles laid (the board's cell values, a
// letter laid on a board joker of `before` taking it back), else the tiles given back, else a
// pass. No score.
TurnMove MoveOfTiles(const std::vector<TilePlacement>& laid, const std::vector<int>& given,
                     const BoardGrid& before);

// The move a record's turn made, with the score the record gives it.
TurnMove MoveOf(const RecordTurn& turn);

// The longest move text read, and the most tiles a move may lay.
inline constexpr std::size_t kLongestMoveText = 2048;
inline constexpr std::size_t kMostMoveTiles = 64;

std::string FormatMove(const TurnMove& move, const LetterSet& letters);
// Throws ERecord ("move: ...") for anything that is not a move's text.
TurnMove ParseMove(std::string_view text, const LetterSet& letters);

}  // namespace Tessarix
