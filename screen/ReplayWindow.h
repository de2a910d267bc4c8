#pragma once
// A kept or imported game shown turn by turn, read-only: the board after the chosen turn, a
// slider over the turns, and what the turn did with both scores (and, for another program's
// game, its own scores beside ours and what is marked: words our dictionary lacks, more tiles
// than our bag holds). A full-screen window opened from Game > Open… and closed with the title
// strip's OK; its Review button starts the review of the game.

#include <functional>
#include <vector>

#include <QString>

#include "game/base/BoardGrid.h"
#include "game/base/LetterSet.h"
#include "gui/FullScreenWindow.h"

class QLabel;
class QPushButton;
class QSlider;
class QTextBrowser;

namespace Tessarix {

class BoardPicture;

// The game after one turn (the first: before any).
struct ReplayFrame {
    BoardGrid board;
    int scores[2] = {0, 0};
    bool fileScoresDiffer = false;
    int fileScores[2] = {0, 0};
    QString turn;  // what the turn did, as rich text; empty for the first frame
};

struct ReplayGame {
    QString names[2];
    const LetterSet* letters = &LetterSet::English();
    QString note;  // shown above the turn, e.g. that the file's scores are shown beside ours
    std::vector<ReplayFrame> frames;
};

class ReplayWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit ReplayWindow(GuiPrimitives::Window* mainWindow);

    // Creates the window, hidden, with its board, slider and text.
    void Create();
    // Opens the window at the game's last turn; `review`, when given, is what the Review button
    // does, handed what brings the replay back.
    void OpenReplay(ReplayGame game, std::function<void(std::function<void()> back)> review);
    // Shows the game after `turn` turns (clamped).
    void ShowTurn(int turn);
    int Turn() const;
    const ReplayGame& Game() const { return game_; }
    // The text under the board as shown, for tests: plain text.
    QString Text() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    void Fill();

    ReplayGame game_;
    int turn_ = 0;
    BoardPicture* board_ = nullptr;  // the widgets are owned by the window's handle
    QSlider* slider_ = nullptr;
    QLabel* position_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    std::function<void(std::function<void()>)> review_;
};

}  // namespace Tessarix
