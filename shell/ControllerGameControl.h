#pragma once
// The game controller behind the user interface: forwards to one game, the program's
// Game::Instance() (tests pass a game of their own).

#include "dialogs/GameControl.h"

namespace Tessarix {

class Game;

class ControllerGameControl : public GameControl {
public:
    // The game outlives the control.
    explicit ControllerGameControl(Game& game);

    bool IsRunning() const override;
    void StartGame() override;
    void StopGame() override;
    void MoveReady() override;
    void ResultsClosed() override;
    bool IsAwaitingMove() const override;
    MovePreview PreviewMove() const override;
    std::shared_ptr<const HintPosition> HintStart() const override;
    bool NoteHint(int seat, std::size_t turn) override;
    bool HintTurnWaiting(int seat, std::size_t turn) const override;
    void NoteRackOrder(int seat, const std::u16string& rack, bool write) override;
    void UserWordsChanged() override;
    Board& GameBoard() override;
    void BindScreen(ScreenLink* screen) override;
    void ResumeLastGame() override;
    TakeBackCheck CanTakeBack() const override;
    bool TakeBack() override;

private:
    Game& game_;
};

}  // namespace Tessarix
