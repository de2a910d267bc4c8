#pragma once
// A game shown turn by turn, read-only: the board after the turn the slider chooses (the tiles
// the turn laid framed), a line with the turn and both scores, and under it our own game's
// scoresheet with that turn marked, or what another program's game did on that turn with the
// file's scores beside ours and its marks (words our dictionary lacks, more tiles than our bag
// holds). Its Review button starts the review of the game, and Export… writes a game of ours as
// a GCG file. A full-screen window (from Game > Games… and Game > Open…) closed with the title
// strip's OK; on a window wider than tall the board stands beside the text.

#include <QString>

#include <functional>

#include "gui/FullScreenWindow.h"
#include "screen/ReplayGame.h"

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

    // Creates the window, hidden, with its board, slider, texts and buttons.
    void Create();
    // Opens the window at the game's last turn. `afterClose` runs once OK has closed it;
    // `review`, when given, is what the Review button does (another program's game), handed
    // what brings the replay back; without it a game of ours goes to the review action.
    void OpenReplay(ReplayGame game, std::function<void()> afterClose = {},
                    std::function<void(std::function<void()> back)> review = {});
    // The review of a game of ours: handed the record and what brings the replay back.
    void SetReviewAction(
        std::function<void(const GameRecord&, std::function<void()> back)> action) {
        reviewAction_ = std::move(action);
    }
    // What Export… does with a game of ours.
    void SetExportAction(std::function<void(const GameRecord&)> action) {
        exportAction_ = std::move(action);
    }
    // Shows the game after `turn` turns (0 the deal; clamped).
    void ShowTurn(int turn);
    int Turn() const { return shown_; }
    const ReplayGame& Game() const { return game_; }

    // For tests: the parts and the texts as shown, plain.
    QSlider* Slider() const { return slider_; }
    QPushButton* ReviewButton() const { return reviewButton_; }
    QPushButton* ExportButton() const { return exportButton_; }
    const BoardPicture* Board() const { return board_; }
    QString TurnLine() const;
    QString Text() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

private:
    QString TextHtml(const ReplayFrame& frame) const;

    QBoxLayout* layout_ = nullptr;  // owned by the window's handle, as the widgets below
    BoardPicture* board_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* turnLine_ = nullptr;
    QLabel* failure_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QPushButton* reviewButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    ReplayGame game_;
    int shown_ = 0;
    std::function<void()> afterClose_;
    std::function<void(std::function<void()>)> review_;
    std::function<void(const GameRecord&, std::function<void()>)> reviewAction_;
    std::function<void(const GameRecord&)> exportAction_;
};

}  // namespace Tessarix
