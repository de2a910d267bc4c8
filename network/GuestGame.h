#pragma once
// The game as the guest's program knows it: the start the host sent (the settings, the guest's
// seat and its deal) and every turn as the guest may see it (PublicTurn.h). It judges nothing
// (the host's program holds the game) but checks that each turn fits what came before, and at
// the end that the host's whole record agrees with everything seen.
//
// The start, as the host sends it (one message per line):
//   game english 1 7 2 ABCDEFG Classic.tbl     language, bag, hand, the guest's seat, its deal,
//                                              the table file's name (the rest of the line)
//   seat 1 computer 2 Ann                      each seat's kind, level and name, as in a record
//   seat 2 human 2 Bob
// The guest keeps the game in a file of this form too: the three lines, then "turn N " and the
// public line of each turn (PublicTurn.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/Match.h"
#include "network/PublicTurn.h"

namespace Tessarix::Net {

struct GuestStart {
    RecordSettings settings;
    int seat = 2;  // the guest's
    std::vector<int> deal;
    bool operator==(const GuestStart&) const = default;
};

// The start's lines for the guest of `seat` in `record`.
std::vector<std::string> StartLines(const GameRecord& record, int seat);
// Reads one start line into `start`; throws ENetwork. A table is a plain file name ending in
// ".tbl": the guest opens it in its own folder.
void ReadStartLine(std::string_view line, GuestStart& start, bool& gameSeen, int& seatsSeen);

class GuestGame {
public:
    // `table` is the board of the start's table file, all empty.
    GuestGame(GuestStart start, BoardGrid table);

    const GuestStart& Start() const { return start_; }
    int Turns() const { return static_cast<int>(turns_.size()); }
    const std::vector<PublicTurn>& PublicTurns() const { return turns_; }
    // The next turn; throws ENetwork when it does not fit (the wrong seat, after the end).
    void Apply(const PublicTurn& turn);
    // Keeps the first `turns` turns (a take-back, a host that has fewer).
    void Rewind(int turns);
    SeatView View() const;
    bool Over() const { return !turns_.empty() && turns_.back().over; }

    // Throws ENetwork naming the first difference between the host's record and the game seen.
    void CheckFinal(const GameRecord& record) const;
    // The file's text (see above).
    std::string Text() const;

private:
    GuestStart start_;
    BoardGrid table_;
    std::vector<PublicTurn> turns_;
    BoardGrid board_;
};

}  // namespace Tessarix::Net
