#include "screen/ScoresheetWindow.h"

#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

#include "game/HintCounts.h"
#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

QString Escaped(const std::string& narrow) {
    return Wide(narrow).toHtmlEscaped();
}

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number)).toHtmlEscaped();
}

QString Cell(const QString& text, const char* align = "left") {
    return QString("<td align=\"%1\">%2</td>").arg(align, text);
}

// "Ann took back 2 turns", in the form the count asks for in either language.
QString TakeBackMark(const std::string& name, int undone) {
    const int tens = undone % 100;
    const int units = undone % 10;
    const int form = undone == 1                                  ? Text::TookBackOne
                     : units == 1 && tens != 11                   ? Text::TookBackEndsInOne
                     : units >= 2 && units <= 4 && tens / 10 != 1 ? Text::TookBackFew
                                                                  : Text::TookBackMany;
    return TextOf(form).arg(Escaped(name), QString::number(undone));
}

}  // namespace

ScoresheetWindow::ScoresheetWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixScoresheet", "Vellora") {}

void ScoresheetWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    auto* layout = new QVBoxLayout(handle);
    layout->setContentsMargins(4, 4, 4, 4);
    list_ = new QTextBrowser(handle);
    list_->setOpenLinks(false);
    list_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(list_);
    // The review of a finished game, from its last page.
    reviewButton_ = new QPushButton(handle);
    reviewButton_->hide();
    layout->addWidget(reviewButton_, 0, Qt::AlignRight);
    QObject::connect(reviewButton_, &QPushButton::clicked, [this] {
        if (!reviewAction_) return;
        // The sheet comes back, as it was opened, once the review is closed.
        reviewAction_([this, after = afterClose_] { OpenSheet(after); });
    });
}

void ScoresheetWindow::SetRecord(GameRecord record, std::vector<int> unseen) {
    record_ = std::move(record);
    unseen_ = std::move(unseen);
    if (IsOpen()) Fill();
}

void ScoresheetWindow::OpenSheet(std::function<void()> afterClose) {
    afterClose_ = std::move(afterClose);
    Fill();
    Open();
}

QString ScoresheetWindow::Text() const {
    return list_ ? list_->toPlainText() : QString();
}

void ScoresheetWindow::Fill() {
    if (!list_) return;
    if (reviewButton_) {
        reviewButton_->setText(Wide(TextTable::Instance().GetText(Text::ReviewTitle)));
        reviewButton_->setVisible(record_.finished && reviewAction_);
    }
    const RecordSettings& s = record_.settings;
    const LetterSet& letters = record_.Letters();
    QString html = "<h3>" + TextOf(Text::ScoresheetTitle) + "</h3>";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">";
    html +=
        "<tr><th align=\"right\">#</th><th align=\"left\"></th><th align=\"left\"></th>"
        "<th align=\"right\">+</th><th align=\"right\">" +
        Escaped(ShownSeatName(s.seats[0].name, TextTable::Instance())) +
        "</th><th align=\"right\">" +
        Escaped(ShownSeatName(s.seats[1].name, TextTable::Instance())) + "</th></tr>";
    int number = 0;
    auto mark = record_.takeBacks.begin();
    // The take-backs made after the turns shown so far.
    const auto addMarks = [&] {
        for (; mark != record_.takeBacks.end() && mark->turn <= number; ++mark) {
            const int seat = mark->seat == 2 ? 2 : 1;
            html += "<tr><td></td><td colspan=\"5\"><i>" +
                    TakeBackMark(ShownSeatName(s.seats[seat - 1].name, TextTable::Instance()),
                                 mark->undone) +
                    "</i></td></tr>";
        }
    };
    for (const RecordTurn& turn : record_.turns) {
        addMarks();
        QString what;
        switch (turn.kind) {
            case TurnKind::Move:
                for (const RecordWord& word : turn.words) {
                    if (!what.isEmpty()) what += ", ";
                    what += Escaped(word.text) + QString(" %1").arg(word.points);
                }
                break;
            case TurnKind::Exchange:
                what = TextOf(Text::ExchangedTiles) + QString::number(turn.given.size());
                break;
            case TurnKind::Pass:
                what = TextOf(Text::Passed);
                break;
        }
        ++number;
        html += QString("<tr bgcolor=\"%1\">").arg(number % 2 ? "#ffffff" : "#eef4ea") +
                Cell(QString::number(number), "right") +
                Cell(Escaped(ShownSeatName(s.seats[turn.seat - 1].name, TextTable::Instance()))) +
                Cell(what) + Cell(QString::number(turn.score), "right") +
                Cell(QString::number(turn.totals[0]), "right") +
                Cell(QString::number(turn.totals[1]), "right") + "</tr>";
    }
    addMarks();
    html += "</table>";
    if (const std::string hints = HintCountLine(record_); !hints.empty()) {
        html += "<p>" + TextOf(Text::HintsUsed) + " " + Escaped(hints) + "</p>";
    }
    html += "<h4>" + TextOf(Text::UnseenTiles) + "</h4><p>";
    for (std::size_t code = 0; code < unseen_.size(); ++code) {
        if (unseen_[code] <= 0) continue;
        const std::string letter(1, letters.ShownLetter(static_cast<int>(code)));
        html +=
            "<b>" + Escaped(letter) + "</b>&nbsp;" + QString::number(unseen_[code]) + " &nbsp; ";
    }
    html += "</p>";
    list_->setHtml(html);
}

void ScoresheetWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ScoresheetWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Scoresheet);
    }
}

}  // namespace Tessarix
