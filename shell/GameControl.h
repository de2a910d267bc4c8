#pragma once
// The user interface's view of the game controller: the few entry points that menus, buttons and
// dialogs call. The program passes ControllerGameControl (the one Game); tests pass their own.

namespace Tessarix {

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
};

}  // namespace Tessarix
