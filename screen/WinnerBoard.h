#pragma once
// The winner board: the full-screen result of a finished game. The game fills in five strings
// and has it shown (ShowResults, from the ShowResultsMessage); the title strip's OK closes it
// and lets the game thread finish the game (GameControl::ResultsClosed). On a window wider than
// the picture, the picture keeps its shape in the middle and its edges' colours fill the sides.
//
//      first name              second name        names and scores in two columns at the top
//      first score            second score
//                  [trophy]
//               The winner is                     text 50044, in the interface language
//                  <winner>                       a name, or "friendship" for equal scores
//         [ Scoresheet ]  [ Review ]              buttons at the bottom: the scoresheet, the review

#include <array>
#include <functional>
#include <string>

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"

class QPushButton;

namespace Tessarix {

class GameControl;

class WinnerBoard : public GuiPrimitives::FullScreenWindow {
public:
    enum Line { Winner, FirstName, SecondName, FirstScore, SecondScore, kLines };

    WinnerBoard(GuiPrimitives::Window* mainWindow, GameControl& game);

    // Loads the picture and creates the window, hidden.
    void Create();
    // Stores the five 8-bit strings for the next showing.
    void SetResults(const std::string& winner, const std::string& firstName,
                    const std::string& secondName, const std::string& firstScore,
                    const std::string& secondScore);
    // The hints each player used ("Ann 2, Bob 0", 8-bit), a small line under the scores; empty
    // when none were used.
    void SetHintLine(std::string line) { hintLine_ = std::move(line); }
    const std::string& HintLine() const { return hintLine_; }
    // One of the five strings, for the tests.
    const std::string& Result(Line line) const { return results_[line]; }
    // On screen with the title strip's OK, the main window disabled.
    void ShowResults();
    // What the scoresheet button does.
    void SetScoresheetAction(std::function<void()> action) {
        scoresheetAction_ = std::move(action);
    }
    QPushButton* ScoresheetButton() const { return scoresheetButton_; }
    // What the review button does.
    void SetReviewAction(std::function<void()> action) { reviewAction_ = std::move(action); }
    QPushButton* ReviewButton() const { return reviewButton_; }

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    GameControl& game_;
    GuiPrimitives::ImageStrip picture_;
    std::array<std::string, kLines> results_;
    QPushButton* scoresheetButton_ = nullptr;  // owned by the window's handle
    std::function<void()> scoresheetAction_;
    std::string hintLine_;
    QPushButton* reviewButton_ = nullptr;  // owned by the window's handle
    std::function<void()> reviewAction_;
};

}  // namespace Tessarix
