#pragma once
// The user interface's controller over a game of the caller's own: every entry point goes to
// that game, which plays on its own thread.

#include "game/Game.h"
#include "dialogs/GameControl.h"

namespace TestSupport {

class LiveGameControl final : public Tessarix::GameControl {
public:
    explicit LiveGameControl(Tessarix::Game& game) : game_(game) {}
    bool IsRunning() const override { return game_.IsRunning(); }
    void StartGame() override { game_.StartGame(); }
    void StopGame() override { game_.StopGame(); }
    void MoveReady() override { game_.MoveReady(); }
    void ResultsClosed() override { game_.ResultsClosed(); }
    bool IsAwaitingMove() const override { return game_.IsAwaitingMove(); }
    Tessarix::Board& GameBoard() override { return game_.GameBoard(); }
    void BindScreen(Tessarix::ScreenLink* screen) override {
        if (!screen) game_.StopGame();
        game_.SetScreen(screen);
    }

private:
    Tessarix::Game& game_;
};

}  // namespace TestSupport
