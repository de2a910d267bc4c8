#pragma once
// The record of one game: what was set when it started, what fixes the bag's order, and every
// turn as it was played. Replaying it through the rules (RecordReplay) rebuilds the position
// after any turn; the controller writes it as the game goes (RecordFile) so that a game
// survives the program ending.
//
// The bag is fixed by its seed: the bag is filled in code order, shuffled by an MT19937 seeded
// with it, and shuffled again by the same generator whenever an exchange gives tiles back, so
// the seed and the recorded turns give the exact order of every draw. Each turn also keeps the
// tiles it drew, which a replay checks.

#include <cstdint>
#include <string>
#include <vector>

#include "core/BoardGrid.h"
#include "core/Cell.h"
#include "core/Exceptions.h"
#include "core/LetterSet.h"
#include "settings/SettingKinds.h"

namespace Tessarix {

// A record that cannot be read or does not replay; the message says where (8-bit text, as
// every message of the game logic).
class ERecord : public ETessarix {
public:
    explicit ERecord(std::string message) : ETessarix(-308, std::move(message)) {}
};

struct RecordSeat {
    SeatKind type = SeatKind::Human;  // written "human" or "computer", as in settings.ini
    int level = 2;                    // the computer's level, 1..3 (the game's level for a human)
    std::string name;                 // 8-bit
    bool operator==(const RecordSeat&) const = default;
};

// The settings a game was started with.
struct RecordSettings {
    std::string language = "english";  // "english" or "russian"
    std::string table;                 // the table file's name in the installation folder
    int bag = 1;                       // AmountLettersInPool, 0..2
    int hand = 7;                      // AmountLettersInHand
    RecordSeat seats[2];
    bool operator==(const RecordSettings&) const = default;
};

enum class TurnKind { Move, Exchange, Pass };

// One tile of a move: the letter shown, whether a joker shows it, and whether the letter was
// laid on a board joker showing the same letter to take that joker back.
struct RecordPlacement {
    int row = 0;
    int column = 0;
    int letter = 0;  // letter code
    bool joker = false;
    bool takesJoker = false;
    bool operator==(const RecordPlacement&) const = default;
};

struct RecordWord {
    std::string text;  // 8-bit
    int points = 0;
    bool operator==(const RecordWord&) const = default;
};

struct RecordTurn {
    int seat = 1;  // 1 or 2
    TurnKind kind = TurnKind::Pass;
    std::vector<int> rack;  // before the turn, slot by slot; -1 an empty slot
    std::vector<RecordPlacement> placements;
    std::vector<int> given;  // tile codes given back by an exchange, in order
    std::vector<RecordWord> words;
    int score = 0;
    int totals[2] = {0, 0};  // both scores after the turn
    std::vector<int> drawn;  // tiles drawn after the turn, in draw order
    bool operator==(const RecordTurn&) const = default;
};

// Turns taken back: after the first `turn` turns, `seat`'s player took back `undone` turns.
struct RecordTakeBack {
    int turn = 0;
    int seat = 1;
    int undone = 1;
    bool operator==(const RecordTakeBack&) const = default;
};

struct GameRecord {
    RecordSettings settings;
    std::uint32_t seed = 0;
    std::vector<int> deal[2];  // the racks dealt, seat 1 first
    std::vector<RecordTurn> turns;
    bool finished = false;
    int hints[2] = {0, 0};  // hints each seat's player asked for
    // In the order they were made, the turns kept never falling and never beyond the record's
    // turns (TakeBackTurns keeps them so).
    std::vector<RecordTakeBack> takeBacks;
    // Each seat's rack in the order its player last left it on the screen (after a shuffle or a
    // drag), tile codes; empty when the player never did. Shown again when the game is resumed.
    std::vector<int> rackOrders[2];
    bool operator==(const GameRecord&) const = default;

    const LetterSet& Letters() const;
};

// The letter set of a language name; anything but "russian" is English, as in the settings.
const LetterSet& LettersOf(const std::string& language);

// The placement as the board holds it once committed.
TilePlacement ToTilePlacement(const RecordPlacement& placement);

// The words a move forms and their points, in the board's reading order (Down before Across on
// one square), as the placement rules score them. `before` is the board before the move; the
// move's squares may already hold its fresh tiles.
std::vector<RecordWord> MoveWords(const BoardGrid& before,
                                  const std::vector<RecordPlacement>& placements,
                                  const LetterSet& letters);

// Takes the last `undone` turns off the record (all of them when more) for `seat`'s player and
// notes it; earlier take-backs beyond the turns kept are moved back to them.
void TakeBackTurns(GameRecord& record, int seat, int undone);

// The tiles left in the bag after the record's last turn: the pool less the deal and the draws,
// with the tiles given back.
int BagCount(const GameRecord& record);
// The tiles of the last move (not an exchange or a pass) of the record; empty before the first.
std::vector<RecordPlacement> LastMove(const GameRecord& record);

// The board before the move with the move's tiles laid fresh, as a human would have laid them.
BoardGrid WithFreshTiles(const BoardGrid& before, const std::vector<RecordPlacement>& placements);

}  // namespace Tessarix
