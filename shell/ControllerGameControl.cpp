/*
 * Passes the user interface's calls on to the game and turns the game's own result types into
 * those of the interface, so that dialogs and commands need not know Game. It keeps no state
 * beyond the reference to the game. Where a result is converted, a case that does not match falls
 * back to an empty or refusing answer.
 */
#include "shell/ControllerGameControl.h"

#include "game/Game.h"
#include "game/HintList.h"

namespace Tessarix {

ControllerGameControl::ControllerGameControl(Game& game) : game_(game) {}

bool ControllerGameControl::IsRunning() const {
    return game_.IsRunning();
}

void ControllerGameControl::StartGame() {
    game_.StartGame();
}

void ControllerGameControl::StopGame() {
    game_.StopGame();
}

void ControllerGameControl::MoveReady() {
    game_.MoveReady();
}

void ControllerGameControl::ResultsClosed() {
    game_.ResultsClosed();
}

bool ControllerGameControl::IsAwaitingMove() const {
    return game_.IsAwaitingMove();
}

// The position is moved into a shared, read-only copy, so it stays alive as long as a holder needs
// it, whatever the game does meanwhile. Null stands for a position the game marked as not valid.
std::shared_ptr<const HintPosition> ControllerGameControl::HintStart() const {
    HintPosition position = game_.HintStart();
    if (!position.valid) return nullptr;
    return std::make_shared<const HintPosition>(std::move(position));
}

bool ControllerGameControl::NoteHint(int seat, std::size_t turn) {
    return game_.NoteHint(seat, turn);
}

bool ControllerGameControl::HintTurnWaiting(int seat, std::size_t turn) const {
    return game_.HintTurnWaiting(seat, turn);
}

void ControllerGameControl::UserWordsChanged() {
    game_.UserWordsChanged();
}

void ControllerGameControl::NoteRackOrder(int seat, const std::u16string& rack, bool write) {
    game_.NoteRackOrder(seat, rack, write);
}

// The game's score is passed on for a valid move only; an invalid one carries 0. With no tiles
// laid the switch is left and the default preview is returned.
MovePreview ControllerGameControl::PreviewMove() const {
    const Game::MovePreview preview = game_.PreviewMove();
    switch (preview.state) {
        case Game::MovePreview::State::Valid:
            return {MovePreview::State::Valid, preview.score};
        case Game::MovePreview::State::Invalid:
            return {MovePreview::State::Invalid, 0};
        case Game::MovePreview::State::NoTiles:
            break;
    }
    return {};
}

Board& ControllerGameControl::GameBoard() {
    return game_.GameBoard();
}

void ControllerGameControl::BindScreen(ScreenLink* screen) {
    // A game thread (playing, or waiting for the winner board to close) ends while the screen
    // it calls is still there.
    if (!screen) game_.StopGame();
    // Set after the stop above, so that a null screen replaces the old one only once the game has
    // been stopped. Binding a real screen does not stop the game.
    game_.SetScreen(screen);
}

void ControllerGameControl::ResumeLastGame() {
    Game::Instance().ResumeLastGame();
}

// Maps the game's answer value by value. The switch has no default, so a compiler can warn when a
// new state is left out.
TakeBackCheck ControllerGameControl::CanTakeBack() const {
    switch (game_.CanTakeBack()) {
        case TakeBackState::Allowed:
            return TakeBackCheck::Allowed;
        case TakeBackState::NoGame:
            return TakeBackCheck::NoGame;
        case TakeBackState::NoTurnYet:
            return TakeBackCheck::NoTurnYet;
        case TakeBackState::GameOver:
            return TakeBackCheck::GameOver;
        case TakeBackState::ComputersOnly:
            return TakeBackCheck::ComputersOnly;
        case TakeBackState::NotYourTurn:
            return TakeBackCheck::NotYourTurn;
    }
    // Reached only for a value outside the listed states, which then counts as no game.
    return TakeBackCheck::NoGame;
}

bool ControllerGameControl::TakeBack() {
    return game_.TakeBack();
}

}  // namespace Tessarix
