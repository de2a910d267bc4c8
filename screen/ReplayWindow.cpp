#include "screen/ReplayWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/BoardPicture.h"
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
    auto* layout = new QVBoxLayout(handle);
    layout->setContentsMargins(4, 4, 4, 4);
    board_ = new BoardPicture(handle);
    layout->addWidget(board_, 3);
    auto* row = new QHBoxLayout;
    slider_ = new QSlider(Qt::Horizontal, handle);
    slider_->setPageStep(1);
    position_ = new QLabel(handle);
    row->addWidget(slider_, 1);
    row->addWidget(position_);
    layout->addLayout(row);
    text_ = new QTextBrowser(handle);
    text_->setOpenLinks(false);
    text_->setFrameShape(QFrame::NoFrame);
    layout->addWidget(text_, 1);
    reviewButton_ = new QPushButton(handle);
    reviewButton_->hide();
    layout->addWidget(reviewButton_, 0, Qt::AlignRight);
    QObject::connect(slider_, &QSlider::valueChanged, [this](int value) { ShowTurn(value); });
    QObject::connect(reviewButton_, &QPushButton::clicked, [this] {
        if (!review_) return;
        Close();
        // The replay comes back at the same turn once the review is closed.
        review_([this, turn = turn_] {
            Open();
            ShowTurn(turn);
        });
    });
}

void ReplayWindow::OpenReplay(ReplayGame game,
                              std::function<void(std::function<void()> back)> review) {
    game_ = std::move(game);
    review_ = std::move(review);
    if (game_.frames.empty()) game_.frames.emplace_back();
    reviewButton_->setText(TextOf(Text::ReviewTitle));
    reviewButton_->setVisible(static_cast<bool>(review_));
    const int last = static_cast<int>(game_.frames.size()) - 1;
    slider_->setRange(0, last);
    Open();
    turn_ = -1;
    ShowTurn(last);
}

void ReplayWindow::ShowTurn(int turn) {
    turn = std::clamp(turn, 0, static_cast<int>(game_.frames.size()) - 1);
    if (turn == turn_) return;
    turn_ = turn;
    if (slider_->value() != turn) slider_->setValue(turn);
    Fill();
}

int ReplayWindow::Turn() const {
    return turn_;
}

QString ReplayWindow::Text() const {
    return text_ ? text_->toPlainText() : QString();
}

void ReplayWindow::Fill() {
    if (turn_ < 0 || game_.frames.empty()) return;
    const ReplayFrame& frame = game_.frames[static_cast<std::size_t>(turn_)];
    const int turns = static_cast<int>(game_.frames.size()) - 1;
    board_->SetBoard(frame.board, *game_.letters);
    position_->setText(turn_ == 0 ? TextOf(Text::ReplayDeal)
                                  : TextOf(Text::ReplayTurn).arg(turn_).arg(turns));
    QString html = "<p><b>" + game_.names[0].toHtmlEscaped() + " " +
                   QString::number(frame.scores[0]) + " : " + QString::number(frame.scores[1]) +
                   " " + game_.names[1].toHtmlEscaped() + "</b>";
    if (frame.fileScoresDiffer) {
        html += " &nbsp; <i>(" +
                TextOf(Text::ReplayFileScore)
                    .arg(frame.fileScores[0])
                    .arg(frame.fileScores[1])
                    .toHtmlEscaped() +
                ")</i>";
    }
    html += "</p>";
    if (!frame.turn.isEmpty()) html += "<p>" + frame.turn + "</p>";
    if (!game_.note.isEmpty()) html += "<p><small>" + game_.note.toHtmlEscaped() + "</small></p>";
    text_->setHtml(html);
}

void ReplayWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ReplayWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && LowWord(wParam) == IdOk) {
        Close();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::MainContents);
    }
}

}  // namespace Tessarix
