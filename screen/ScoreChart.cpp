/*
 * Draws a line chart from the scores the widget holds. The setters store their data and ask for a
 * repaint; paintEvent then works out the scale, the average and the positions afresh from the
 * stored list and the current widget size, so no geometry is kept between paints. The vertical
 * scale runs from 0 to the highest score of either side.
 */
#include "screen/ScoreChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Tessarix {

namespace {

// The games drawn: the most recent, so that each keeps a few pixels.
constexpr std::size_t kMostGames = 200;

}  // namespace

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ScoreChart::SetScores(std::vector<ScorePoint> scores) {
    // The surplus is cut from the front, where the oldest games are: of 230 games the first 30 go,
    // and Scores() returns the 200 kept.
    if (scores.size() > kMostGames) scores.erase(scores.begin(), scores.end() - kMostGames);
    scores_ = std::move(scores);
    update();
}

void ScoreChart::SetTitle(const QString& title) {
    title_ = title;
    update();
}

void ScoreChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width(), metrics.height()), Qt::AlignLeft, title_);
    // Starts at 1 because y divides by it: a list that is empty or all zeros still gets a usable
    // scale.
    int highest = 1;
    long long sum = 0;
    for (const ScorePoint& point : scores_) {
        highest = std::max({highest, point.score, point.opponent});
        sum += point.score;
    }
    const int labelWidth = metrics.horizontalAdvance(QString::number(highest)) + 6;
    // Room above for the title and the top label, below for half of the bottom one.
    const QRectF plot(labelWidth, metrics.height() + 4 + metrics.height() / 2.0,
                      width() - labelWidth - 6, height() - 2.0 * metrics.height() - 8);
    painter.setPen(QColor(0xbb, 0xbb, 0xbb));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() / 2.0, labelWidth - 4, metrics.height()),
        Qt::AlignRight, QString::number(highest));
    painter.drawText(
        QRectF(0, plot.bottom() - metrics.height() / 2.0, labelWidth - 4, metrics.height()),
        Qt::AlignRight, "0");
    // The title, axes and labels stay even without games; the average below would divide by zero.
    if (scores_.empty()) return;
    // A lone game sits in the middle, as size - 1 would be a zero divisor. Five games on a plot
    // 200 wide fall at 0, 50, 100, 150 and 200.
    const auto x = [&](std::size_t i) {
        return scores_.size() == 1 ? plot.center().x()
                                   : plot.left() + plot.width() * static_cast<double>(i) /
                                                       static_cast<double>(scores_.size() - 1);
    };
    // Qt's y grows downwards, hence the subtraction: 300 with a highest of 400 lies three quarters
    // of the way up.
    const auto y = [&](double score) { return plot.bottom() - plot.height() * score / highest; };
    QPainterPath own;
    QPainterPath other;
    for (std::size_t i = 0; i < scores_.size(); ++i) {
        const QPointF a(x(i), y(scores_[i].score));
        const QPointF b(x(i), y(scores_[i].opponent));
        if (i == 0) {
            own.moveTo(a);
            other.moveTo(b);
        } else {
            own.lineTo(a);
            other.lineTo(b);
        }
    }
    // Later strokes cover earlier ones, so the player's own line comes last. drawPath also fills
    // with the brush, which stays off until both lines are drawn.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 1));
    painter.drawPath(other);
    const double average = static_cast<double>(sum) / static_cast<double>(scores_.size());
    painter.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(average)), QPointF(plot.right(), y(average)));
    painter.setPen(QPen(QColor(0x1a, 0x5f, 0xb4), 2));
    painter.drawPath(own);
    painter.setBrush(QColor(0x1a, 0x5f, 0xb4));
    if (scores_.size() <= 60) {
        for (std::size_t i = 0; i < scores_.size(); ++i)
            painter.drawEllipse(QPointF(x(i), y(scores_[i].score)), 2.5, 2.5);
    }
}

}  // namespace Tessarix
