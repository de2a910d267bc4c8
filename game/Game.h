#pragma once
// The one game controller of the program. It runs a whole game on a thread of its own (the game
// thread); the user-interface thread starts and stops games and hands over the human's moves.
// The two threads meet only through the controller's events and flags and the screen link.
//
// (The controller's class comment will describe the order of its calls and waits.)

namespace Tessarix {

class ScreenLink;

class Game {
public:
    // The process-wide controller, created on first use.
    static Game& Instance();

    // The screen that the next games drive; set once by the user interface at start-up.
    void SetScreen(ScreenLink* screen);

    // "New game" confirmed: stops a running game, then starts a new game thread with the
    // pending settings. Throws EThread when the thread cannot be started.
    void StartGame();
    // Stops a running game and waits until its thread has left; never deadlocks with a game
    // thread that is waiting for the screen. Does nothing when no game runs.
    void StopGame();
    bool IsRunning() const;

    // The Done button: the human's move (or exchange, or pass) is ready.
    void MoveReady();
    // The winner board's OK: the game thread may finish the game.
    void ResultsClosed();
};

}  // namespace Tessarix
