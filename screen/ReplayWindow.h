#pragma once
// The replay of a kept game: the board after the turn the slider chooses, a line with the turn
// and the scores, and the scoresheet with that turn marked; its review button starts the review
// of the game. A full-screen window, closed with the title strip's OK. On a window wider than
// tall the board stands beside the scoresheet.
//
// The game is played through once when it opens (ReplayKeptGame); a record that stops
// replaying shows its turns up to there and says why.

#include <QString>

#include <functional>
#include <string>

#include "game/GameRecord.h"
#include "gui/FullScreenWindow.h"
#include "library/GameReplay.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTextBrowser;

namespace Tessarix {

class BoardPicture;

class ReplayWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit ReplayWindow(GuiPrimitives::Window* mainWindow);

    void Create();
    // Plays the record through with the files of `folder` (ending with "/") and opens at its
    // last turn; `afterClose` runs once OK has closed it.
    void OpenReplay(GameRecord record, const std::string& folder,
                    std::function<void()> afterClose = {});
    // What the review button does; it is handed the record and what brings the replay back.
    void SetReviewAction(
        std::function<void(const GameRecord&, std::function<void()> back)> action) {
        reviewAction_ = std::move(action);
    }
    // Shows the position after `turn` turns (0 the deal).
    void ShowTurn(int turn);

    QSlider* Slider() const { return slider_; }
    QPushButton* ReviewButton() const { return reviewButton_; }
    const BoardPicture* Board() const { return board_; }
    QString TurnLine() const;
    QString SheetText() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

private:
    void FillTexts();

    QBoxLayout* layout_ = nullptr;  // owned by the window's handle, as the widgets below
    BoardPicture* board_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QLabel* failure_ = nullptr;
    QTextBrowser* sheet_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    GameRecord record_;
    ReplayedGame replayed_;
    int shown_ = 0;
    std::function<void()> afterClose_;
    std::function<void(const GameRecord&, std::function<void()>)> reviewAction_;
};

}  // namespace Tessarix
