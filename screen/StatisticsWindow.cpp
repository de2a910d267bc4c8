/*
 * Works out every player's figures once, when the window is opened, and then only renders the
 * chosen player's as an HTML table, a rating line and a chart. Create must come first, because it
 * makes the widgets the other methods fill. The combo box drives the display: a change of its
 * current entry, by hand or through ShowPlayer, runs Fill, which looks the shown name up in the
 * stored statistics. Closing the window runs the callback given on opening.
 */
#include "screen/StatisticsWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>
#include <utility>

#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/ScoreChart.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// Escaped because the result is pasted into HTML, where a "<" or "&" in a text would be read as
// markup.
QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number)).toHtmlEscaped();
}

QString Number(double value) {
    return QString::number(value, 'f', 1);
}

}  // namespace

StatisticsWindow::StatisticsWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixStatistics", "Vellora") {}

void StatisticsWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    auto* outer = new QHBoxLayout(handle);
    outer->setContentsMargins(4, 4, 4, 4);
    // A wide window keeps the figures and the chart together in the middle.
    auto* column = new QWidget(handle);
    // The stretch of 100 against 1 on each side gives the column nearly all the width until it
    // reaches 760; after that the sides share the rest, about 116 each in a window 1000 wide.
    column->setMaximumWidth(760);
    outer->addStretch(1);
    outer->addWidget(column, 100);
    outer->addStretch(1);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    title_ = new QLabel(column);
    top->addWidget(title_);
    players_ = new QComboBox(column);
    players_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(players_, &QComboBox::currentIndexChanged, [this] { Fill(); });
    top->addWidget(players_, 1);
    layout->addLayout(top);
    figures_ = new QTextBrowser(column);
    figures_->setOpenLinks(false);
    figures_->setFrameShape(QFrame::NoFrame);
    figures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(figures_, 3);
    chart_ = new ScoreChart(column);
    layout->addWidget(chart_, 2);
}

void StatisticsWindow::OpenStatistics(const std::vector<GameSummary>& games,
                                      std::function<void()> afterClose) {
    afterClose_ = std::move(afterClose);
    statistics_ = AllStatistics(games);
    title_->setText("<b>" + TextOf(Text::StatsPlayer) + "</b>");
    {
        // Clearing the list and adding the first item both change the current index, and each
        // change would run Fill on a half-built list. The signals are held back and Fill is called
        // once below.
        const QSignalBlocker block(players_);
        players_->clear();
        // The map hands the names out in std::string order, and the combo box makes the first one
        // added its current entry.
        for (const auto& [name, figures] : statistics_)
            players_->addItem(Wide(name));
    }
    Fill();
    Open();
}

void StatisticsWindow::ShowPlayer(const std::string& name) {
    // The match is exact and minds upper and lower case. An unknown name leaves the present player
    // shown, and choosing the current one again emits no signal.
    const int index = players_->findText(Wide(name));
    if (index >= 0) players_->setCurrentIndex(index);
}

void StatisticsWindow::Fill() {
    chart_->SetTitle(Wide(TextTable::Instance().GetText(Text::StatsChart)));
    // The key is won back from the displayed text, so Narrow has to undo what Wide did to the
    // name. With no players the map is empty and the search ends in the branch below.
    const auto found = statistics_.find(Narrow(players_->currentText()));
    if (found == statistics_.end()) {
        figures_->setHtml("<p>" + TextOf(Text::StatsNoPlayers) + "</p>");
        // Clears the curve of a player shown earlier.
        chart_->SetScores({});
        return;
    }
    const PlayerStatistics& player = found->second;
    // All games, then each language played.
    std::vector<std::pair<QString, const StatisticsLine*>> columns = {
        {TextOf(Text::StatsAll), &player.all}};
    for (const auto& [language, line] : player.languages) {
        // The columns hold pointers into the stored statistics, which must not change while the
        // table is built. A language key other than "russian" gets the English heading.
        columns.emplace_back(
            TextOf(language == "russian" ? Text::StatsRussian : Text::StatsEnglish), &line);
    }
    QString html = "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><th></th>";
    for (const auto& column : columns)
        html += "<th align=\"right\">" + column.first + "</th>";
    html += "</tr>";
    int shade = 0;
    // Adds one table row, calling the value function once per column. Its result goes into the
    // HTML as it is, so the function must escape free text itself. The shade is counted up first:
    // row 1 is white, row 2 tinted, row 3 white again.
    const auto row = [&](int label, auto value) {
        html += QString("<tr bgcolor=\"%1\"><td>").arg(++shade % 2 ? "#ffffff" : "#eef4ea") +
                TextOf(label) + "</td>";
        for (const auto& column : columns)
            html += "<td align=\"right\">" + value(*column.second) + "</td>";
        html += "</tr>";
    };
    using L = const StatisticsLine&;
    row(Text::StatsGames, [](L l) { return QString::number(l.games); });
    row(Text::StatsWins, [](L l) { return QString::number(l.wins); });
    row(Text::StatsLosses, [](L l) { return QString::number(l.losses); });
    row(Text::StatsDraws, [](L l) { return QString::number(l.draws); });
    row(Text::StatsAverage, [](L l) { return Number(l.AverageScore()); });
    row(Text::StatsPerTurn, [](L l) { return Number(l.AveragePerTurn()); });
    row(Text::StatsBestGame, [](L l) {
        return QString("%1 <small>%2</small>")
            .arg(l.bestGame)
            .arg(Wide(StampText(l.bestGameStamp)).left(10));
    });
    row(Text::StatsBestMove, [](L l) {
        // Without words there is no best move to show, so the cell has a dash instead of a score.
        if (l.bestMoveWords.empty()) return QString("\u2013");
        return QString("%1 <small>%2</small>")
            .arg(l.bestMove)
            .arg(Wide(l.bestMoveWords).toHtmlEscaped());
    });
    row(Text::StatsAllTiles, [](L l) { return QString::number(l.allTiles); });
    row(Text::StatsExchanges, [](L l) { return QString::number(l.exchanges); });
    row(Text::StatsHints, [](L l) { return QString::number(l.hints); });
    row(Text::StatsMissed, [](L l) {
        const double missed = l.MissedPerTurn();
        // A negative result means there is no figure; a true 0 is still printed as "0.0".
        return missed < 0 ? QString("\u2013") : Number(missed);
    });
    html += "</table><p>";
    if (player.ratedGames == 0) {
        html += TextOf(Text::StatsNoRating);
    } else {
        // The text carries the placeholders: the rating, its deviation and the number of rated
        // games fill them in that order, the first two rounded to whole numbers.
        html += "<b>" +
                TextOf(Text::StatsRating)
                    .arg(std::lround(player.rating.rating))
                    .arg(std::lround(player.rating.deviation))
                    .arg(player.ratedGames) +
                "</b>";
    }
    html += "</p>";
    figures_->setHtml(html);
    chart_->SetScores(player.scores);
}

QString StatisticsWindow::Text() const {
    // Gives an empty text before Create has made the browser.
    return figures_ ? figures_->toPlainText() : QString();
}

void StatisticsWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void StatisticsWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
        // The callback is moved out of the member before it runs. It may therefore call
        // OpenStatistics again and set a new callback, which would be lost if the member were
        // emptied afterwards.
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Statistics);
    }
}

}  // namespace Tessarix
