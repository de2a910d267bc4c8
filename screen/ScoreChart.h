#pragma once
// The small chart of the statistics window: a player's score in each game, oldest on the left,
// joined by a line, with the opponent's scores in grey beneath and the average as a dashed line.

#include <QWidget>

#include <vector>

#include "library/PlayerStatistics.h"

namespace Tessarix {

class ScoreChart : public QWidget {
public:
    explicit ScoreChart(QWidget* parent = nullptr);

    void SetScores(std::vector<ScorePoint> scores);
    const std::vector<ScorePoint>& Scores() const { return scores_; }
    void SetTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ScorePoint> scores_;
    QString title_;
};

}  // namespace Tessarix
