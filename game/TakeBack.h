#pragma once
// Which turns "Take back" undoes in a game as its record stands. Against the computer the human
// takes back everything since the start of their last turn (their move and the computer's
// reply); between two humans the last turn goes back to the player who made it. The controller
// then replays the shortened record (RecordRestore), so a take-back is never an undo of its own.

#include "game/GameRecord.h"

namespace Tessarix {

// Whether a take-back is possible now, or why not.
enum class TakeBackState {
    Allowed,
    NoGame,         // no game is being played
    NoTurnYet,      // no human has played a turn yet
    GameOver,       // the game has ended
    ComputersOnly,  // two computers play: nobody to take back for
    NotYourTurn,    // the computer is thinking, or a turn is being finished
};

struct TakeBackPlan {
    TakeBackState state = TakeBackState::NoGame;
    int seat = 0;    // the player who takes back (1 or 2)
    int undone = 0;  // the turns taken off the record's end
};

// From the record alone; whether a human turn waits now is the controller's to know.
TakeBackPlan PlanTakeBack(const GameRecord& record);

}  // namespace Tessarix
