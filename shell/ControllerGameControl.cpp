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

void ControllerGameControl::ResultsClosed() {
    Game::Instance().ResultsClosed();
}

bool ControllerGameControl::IsAwaitingMove() const {
    return Game::Instance().IsAwaitingMove();
}

Board& ControllerGameControl::GameBoard() {
    return Game::Instance().GameBoard();
}

void ControllerGameControl::BindScreen(ScreenLink* screen) {
    // A game thread (playing, or waiting for the winner board to close) ends while the screen
    // it calls is still there.
    if (!screen) Game::Instance().StopGame();
    Game::Instance().SetScreen(screen);
}

void ControllerGameControl::ResumeLastGame() {
    Game::Instance().ResumeLastGame();
}

}  // namespace Tessarix
