#pragma once
// A turn as one seat may see it: everything of its own turns, and of the other seat's only what
// lies on the board and in the scores (how many tiles it gave back and drew, not which). After
// the turn: the viewer's rack slot by slot and the tiles left in the bag. One line:
//
//   seat 1 move 7,7=T 7,8=I* words TI=3 score 3 total 3 0 drew 2 rack EERST.. bag 84
//   seat 2 exchange give QX score 0 total 3 0 drew QF rack ABQFDEF bag 84        (the viewer's)
//   seat 1 exchange give 3 score 0 total 3 0 drew 3 rack ABQFDEF bag 84 over     (the other's)
//
// "over" ends the line of the turn that ended the game. The host writes it from the record's
// turn; the guest reads it strictly (ENetwork naming what is wrong).

#include <string>
#include <string_view>
#include <vector>

#include "game/GameRecord.h"

namespace Tessarix::Net {

struct PublicTurn {
    int seat = 1;
    TurnKind kind = TurnKind::Pass;
    std::vector<RecordPlacement> placements;
    std::vector<RecordWord> words;
    std::vector<int> given;  // the viewer's own exchange only
    int givenCount = 0;
    int score = 0;
    int totals[2] = {0, 0};
    std::vector<int> drawn;  // the viewer's own turn only
    int drawnCount = 0;
    std::vector<int> rack;  // the viewer's, after the turn
    int bag = 0;
    bool over = false;
    bool operator==(const PublicTurn&) const = default;
};

// The turn as `viewer` sees it, with its rack and the bag after it.
PublicTurn PublicOf(const RecordTurn& turn, int viewer, const std::vector<int>& rack, int bag,
                    bool over);
std::string FormatPublicTurn(const PublicTurn& turn, int viewer, const LetterSet& letters);
PublicTurn ParsePublicTurn(std::string_view text, int viewer, int hand, const LetterSet& letters);

}  // namespace Tessarix::Net
