#include "shell/ControllerGameControl.h"

#include "game/Game.h"

namespace Tessarix {

bool ControllerGameControl::IsRunning() const {
    return Game::Instance().IsRunning();
}

void ControllerGameControl::StartGame() {
    Game::Instance().StartGame();
}

void ControllerGameControl::StopGame() {
    Game::Instance().StopGame();
}

void ControllerGameControl::MoveReady() {
    Game::Instance().MoveReady();
}

}  // namespace Tessarix
