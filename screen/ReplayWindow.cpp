/*
 * Shows a ReplayGame frame by frame. Create builds the widgets and must run before OpenReplay,
 * which stores the game, sets the buttons and the slider's range and shows the last frame. From
 * then on the slider leads to ShowTurn, which fills the board, the turn line and the text from the
 * chosen frame. The review callback can bring the window back with the same game, since only
 * OpenReplay replaces it.
 */
#include "screen/ReplayWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextBrowser>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/BoardPicture.h"
#include "screen/ScoresheetHtml.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

}  // namespace

ReplayWindow::ReplayWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixReplay", "Vellora") {}

void ReplayWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    layout_ = new QBoxLayout(QBoxLayout::TopToBottom, handle);
    layout_->setContentsMargins(4, 4, 4, 4);
    board_ = new BoardPicture(handle);
    // Board and side part share the length of the layout 3 to 2, whichever way it runs.
    layout_->addWidget(board_, 3);

    auto* side = new QVBoxLayout;
    slider_ = new QSlider(Qt::Horizontal, handle);
    slider_->setPageStep(2);
    // The lambda holds this window, which is sound only while the slider does not outlive it.
    QObject::connect(slider_, &QSlider::valueChanged, [this](int turn) { ShowTurn(turn); });
    side->addWidget(slider_);
    turnLine_ = new QLabel(handle);
    side->addWidget(turnLine_);
    failure_ = new QLabel(handle);
    failure_->setWordWrap(true);
    failure_->setStyleSheet("color: #a02020");
    failure_->hide();
    side->addWidget(failure_);
    text_ = new QTextBrowser(handle);
    // A click on a link must not make the browser load another page in place of the text.
    text_->setOpenLinks(false);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    exportButton_ = new QPushButton(handle);
    QObject::connect(exportButton_, &QPushButton::clicked, [this] {
        // The action is looked up at the click, so it may be set after Create; a game without a
        // record has nothing to export.
        if (exportAction_ && game_.record) exportAction_(*game_.record);
    });
    buttons->addWidget(exportButton_);
    reviewButton_ = new QPushButton(handle);
    QObject::connect(reviewButton_, &QPushButton::clicked, [this] {
        // The replay stays as it was under the review and comes back when it closes.
        const auto back = [this] { Open(); };
        // A review handed to OpenReplay takes precedence over the general action, even when the
        // game has a record.
        if (review_) {
            review_(back);
        } else if (reviewAction_ && game_.record) {
            reviewAction_(*game_.record, back);
        }
    });
    buttons->addWidget(reviewButton_);
    side->addLayout(buttons);
    layout_->addLayout(side, 2);
}

void ReplayWindow::OpenReplay(ReplayGame game, std::function<void()> afterClose,
                              std::function<void(std::function<void()> back)> review) {
    game_ = std::move(game);
    afterClose_ = std::move(afterClose);
    review_ = std::move(review);
    // ShowTurn returns early without frames, which would leave the last game's board on the
    // screen; one blank frame replaces it and keeps the slider's range at 0 to 0.
    if (game_.frames.empty()) game_.frames.emplace_back();
    reviewButton_->setText(TextOf(Text::ReviewTitle));
    reviewButton_->setVisible(review_ || (game_.record && reviewAction_));
    // The button stays visible but is disabled when the game stops replaying before its end.
    reviewButton_->setEnabled(game_.failure.isEmpty());
    exportButton_->setText(TextOf(Text::ReplayExport));
    exportButton_->setVisible(game_.record && exportAction_);
    failure_->setVisible(!game_.failure.isEmpty());
    failure_->setText(game_.failure);
    const int last = static_cast<int>(game_.frames.size()) - 1;
    {
        // Changing the range or value would emit valueChanged and draw turns in between. ShowTurn
        // is called once below instead, which is also needed when the slider already stood at this
        // value and would emit nothing.
        const QSignalBlocker block(slider_);
        slider_->setRange(0, last);
        slider_->setValue(last);
    }
    ShowTurn(last);
    Relayout();
    Open();
}

void ReplayWindow::ShowTurn(int turn) {
    if (game_.frames.empty()) return;
    shown_ = std::clamp(turn, 0, static_cast<int>(game_.frames.size()) - 1);
    // The value differs when the call comes from code or was clamped. The slider then follows
    // silently, as its signal would call ShowTurn again.
    if (slider_->value() != shown_) {
        const QSignalBlocker block(slider_);
        slider_->setValue(shown_);
    }
    const ReplayFrame& frame = game_.frames[static_cast<std::size_t>(shown_)];
    board_->SetBoard(frame.board, *game_.letters, frame.placed);
    turnLine_->setText(TurnLine());
    text_->setHtml(TextHtml(frame));
    // Must come after setHtml, which replaces the document and with it the scroll position. The
    // deal at 0 has no turn to scroll to.
    if (game_.record && shown_ > 0) text_->scrollToAnchor(QString("turn%1").arg(shown_));
}

QString ReplayWindow::TextHtml(const ReplayFrame& frame) const {
    // A game with a record shows its whole scoresheet with this turn marked; the parts below serve
    // games without one.
    if (game_.record) return ScoresheetHtml(*game_.record, nullptr, shown_);
    QString html;
    if (frame.fileScoresDiffer) {
        html += "<p><i>" +
                TextOf(Text::ReplayFileScore)
                    .arg(frame.fileScores[0])
                    .arg(frame.fileScores[1])
                    .toHtmlEscaped() +
                "</i></p>";
    }
    // The turn is already rich text and goes in as it stands, while the note is plain text and has
    // to be escaped.
    if (!frame.turn.isEmpty()) html += "<p>" + frame.turn + "</p>";
    if (!game_.note.isEmpty()) html += "<p><small>" + game_.note.toHtmlEscaped() + "</small></p>";
    return html;
}

QString ReplayWindow::TurnLine() const {
    if (game_.frames.empty()) return {};
    const ReplayFrame& frame = game_.frames[static_cast<std::size_t>(shown_)];
    // A record that stops replaying still counts all its turns.
    const int turns = game_.record ? static_cast<int>(game_.record->turns.size())
                                   : static_cast<int>(game_.frames.size()) - 1;
    const QString turn =
        shown_ == 0 ? TextOf(Text::ReplayDeal) : TextOf(Text::ReplayTurn).arg(shown_).arg(turns);
    return turn + QString("   %1 %2 : %3 %4")
                      .arg(game_.names[0])
                      .arg(frame.scores[0])
                      .arg(frame.scores[1])
                      .arg(game_.names[1]);
}

QString ReplayWindow::Text() const {
    return text_ ? text_->toPlainText() : QString();
}

// Can run before Create has made the layout, hence the check. The width has to exceed five
// quarters of the height: with a height of 700 the limit is 875, so a width of 1000 puts the parts
// side by side and 800 stacks them.
void ReplayWindow::Relayout() {
    FullScreenWindow::Relayout();
    if (!layout_) return;
    const QWidget* handle = GetHandle();
    // A wide window has the room for the board beside the text.
    layout_->setDirection(handle->width() > handle->height() * 5 / 4 ? QBoxLayout::LeftToRight
                                                                     : QBoxLayout::TopToBottom);
}

void ReplayWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ReplayWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
        // The callback is moved out before it runs, so it runs once, and a new one that it sets
        // through OpenReplay is not lost.
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Games);
    }
}

}  // namespace Tessarix
