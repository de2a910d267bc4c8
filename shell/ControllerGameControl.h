#pragma once
// The game controller behind the user interface: forwards to Game::Instance().

#include "shell/GameControl.h"

namespace Tessarix {

class ControllerGameControl : public GameControl {
public:
    bool IsRunning() const override;
    void StartGame() override;
    void StopGame() override;
    void MoveReady() override;
    void ResultsClosed() override;
    bool IsAwaitingMove() const override;
    Board& GameBoard() override;
    void BindScreen(ScreenLink* screen) override;
    void ResumeLastGame() override;
};

}  // namespace Tessarix
