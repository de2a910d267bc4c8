#pragma once
// The players' statistics over the kept games: a human player chosen above, that player's
// figures in a table (all games, then each game language played), the rating against the
// computer's levels, and a small chart of the scores game by game. A full-screen window, closed
// with the title strip's OK.

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/FullScreenWindow.h"
#include "library/PlayerStatistics.h"

class QComboBox;
class QLabel;
class QTextBrowser;

namespace Tessarix {

class ScoreChart;

class StatisticsWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit StatisticsWindow(GuiPrimitives::Window* mainWindow);

    void Create();
    // Works the statistics out over `games` (newest first) and opens on the first player;
    // `afterClose` runs once OK has closed it.
    void OpenStatistics(const std::vector<GameSummary>& games,
                        std::function<void()> afterClose = {});
    // Shows the player of that name, when there is one.
    void ShowPlayer(const std::string& name);

    QComboBox* Players() const { return players_; }
    const ScoreChart* Chart() const { return chart_; }
    QString Text() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    void Fill();

    QLabel* title_ = nullptr;  // owned by the window's handle, as the widgets below
    QComboBox* players_ = nullptr;
    QTextBrowser* figures_ = nullptr;
    ScoreChart* chart_ = nullptr;
    std::map<std::string, PlayerStatistics> statistics_;
    std::function<void()> afterClose_;
};

}  // namespace Tessarix
