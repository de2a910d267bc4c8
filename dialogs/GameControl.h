#pragma once
// The user interface's view of the game controller: the few entry points that menus, buttons and
// dialogs call, the board that the board view shows, and where the game finds the screen. It
// lives with the dialogs, the lowest layer that calls it (the settings sheet's Play). The program
// passes ControllerGameControl over the one Game; tests pass it over a game of their own, or a
// control that only records.

#include <cstddef>
#include <memory>
#include <string>

namespace Tessarix {

class Board;
struct HintPosition;
class ScreenLink;

// What the tiles laid this turn would score.
struct MovePreview {
    enum class State { NoTiles, Invalid, Valid };
    State state = State::NoTiles;
    int score = 0;
};

// Whether "Take back" is possible now, or why not.
enum class TakeBackCheck { Allowed, NoGame, NoTurnYet, GameOver, ComputersOnly, NotYourTurn };

class GameControl {
public:
    virtual ~GameControl() = default;
    virtual bool IsRunning() const = 0;
    // Stops a running game, then starts a new one with the pending settings.
    virtual void StartGame() = 0;
    // Stops a running game and waits for its thread; nothing when no game runs.
    virtual void StopGame() = 0;
    // The human's move is ready (the Done button).
    virtual void MoveReady() = 0;
    // The winner board was closed: the game thread may finish the game.
    virtual void ResultsClosed() = 0;
    // A human turn waits for the Done button.
    virtual bool IsAwaitingMove() const = 0;
    // While a human turn waits: what the tiles laid so far would score, judged by the game's
    // checker on a copy of the board (quick enough for every tile moved). NoTiles otherwise.
    virtual MovePreview PreviewMove() const { return {}; }
    // While a human turn waits: the position at the start of the turn that a hint is made from
    // (none otherwise), and the hint shown for it, counted for the player (false when that turn
    // no longer waits, and nothing is counted).
    virtual std::shared_ptr<const HintPosition> HintStart() const { return nullptr; }
    virtual bool NoteHint(int /*seat*/, std::size_t /*turn*/) { return false; }
    // That turn still waits for its move: a hint made for it may be laid.
    virtual bool HintTurnWaiting(int /*seat*/, std::size_t /*turn*/) const { return false; }
    // While a human turn waits: the seat's rack as its player arranged it, for the record
    // (the letters shown, "*" a joker), written at once when `write`.
    virtual void NoteRackOrder(int /*seat*/, const std::u16string& /*rack*/, bool /*write*/) {}
    // The board of the games: the board view paints it and lays fresh tiles into it.
    virtual Board& GameBoard() = 0;
    // Program start, once the screen is bound: continues the last game when it was left
    // unfinished.
    virtual void ResumeLastGame() {}
    // My dictionary's OK rewrote the player's word lists: a running game takes its language's
    // list again.
    virtual void UserWordsChanged() {}
    // Take back: possible only while a human turn waits, after a turn of a human.
    virtual TakeBackCheck CanTakeBack() const { return TakeBackCheck::NoGame; }
    // Takes back the human's last turn and what followed it; the same human's turn waits again.
    // False when not possible now.
    virtual bool TakeBack() { return false; }
    // The screen the games drive from now on; null before the screen goes away (a game still
    // running is stopped first, so that its thread never calls a screen that is gone).
    virtual void BindScreen(ScreenLink* screen) = 0;
};

}  // namespace Tessarix
