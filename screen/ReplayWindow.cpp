#include "screen/ReplayWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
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
    layout_->addWidget(board_, 3);

    auto* side = new QVBoxLayout;
    slider_ = new QSlider(Qt::Horizontal, handle);
    slider_->setPageStep(2);
    QObject::connect(slider_, &QSlider::valueChanged, [this](int turn) { ShowTurn(turn); });
    side->addWidget(slider_);
    turnLine_ = new QLabel(handle);
    side->addWidget(turnLine_);
    failure_ = new QLabel(handle);
    failure_->setWordWrap(true);
    failure_->setStyleSheet("color: #a02020");
    failure_->hide();
    side->addWidget(failure_);
    sheet_ = new QTextBrowser(handle);
    sheet_->setOpenLinks(false);
    sheet_->setFrameShape(QFrame::NoFrame);
    sheet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(sheet_, 1);
    reviewButton_ = new QPushButton(handle);
    QObject::connect(reviewButton_, &QPushButton::clicked, [this] {
        if (!reviewAction_) return;
        // The replay stays as it was under the review and comes back when it closes.
        reviewAction_(record_, [this] { Open(); });
    });
    side->addWidget(reviewButton_, 0, Qt::AlignRight);
    layout_->addLayout(side, 2);
}

void ReplayWindow::OpenReplay(GameRecord record, const std::string& folder,
                              std::function<void()> afterClose) {
    afterClose_ = std::move(afterClose);
    record_ = std::move(record);
    replayed_ = ReplayKeptGame(record_, folder);
    const int last = std::max(0, static_cast<int>(replayed_.positions.size()) - 1);
    FillTexts();
    const QSignalBlocker block(slider_);
    slider_->setRange(0, last);
    slider_->setValue(last);
    ShowTurn(last);
    Relayout();
    Open();
}

void ReplayWindow::FillTexts() {
    reviewButton_->setText(TextOf(Text::ReviewTitle));
    reviewButton_->setEnabled(replayed_.failure.empty());
    const int replayedTurns = std::max(0, static_cast<int>(replayed_.positions.size()) - 1);
    failure_->setVisible(!replayed_.failure.empty());
    failure_->setText(TextOf(Text::ReplayStopped).arg(replayedTurns) + Wide(replayed_.failure));
}

void ReplayWindow::ShowTurn(int turn) {
    if (replayed_.positions.empty()) {
        board_->SetBoard({}, record_.Letters(), {});
        sheet_->setHtml(ScoresheetHtml(record_, nullptr));
        turnLine_->clear();
        return;
    }
    shown_ = std::clamp(turn, 0, static_cast<int>(replayed_.positions.size()) - 1);
    const ReplayPosition& position = replayed_.positions[static_cast<std::size_t>(shown_)];
    std::vector<RecordPlacement> lastMove;
    if (shown_ > 0) lastMove = record_.turns[static_cast<std::size_t>(shown_ - 1)].placements;
    board_->SetBoard(position.board, record_.Letters(), std::move(lastMove));
    turnLine_->setText(TurnLine());
    sheet_->setHtml(ScoresheetHtml(record_, nullptr, shown_));
    if (shown_ > 0) sheet_->scrollToAnchor(QString("turn%1").arg(shown_));
}

QString ReplayWindow::TurnLine() const {
    if (replayed_.positions.empty()) return {};
    const ReplayPosition& position = replayed_.positions[static_cast<std::size_t>(shown_)];
    const RecordSettings& s = record_.settings;
    return TextOf(Text::ReplayTurn).arg(shown_).arg(record_.turns.size()) +
           QString("   %1 %2 : %3 %4")
               .arg(Wide(s.seats[0].name))
               .arg(position.scores[0])
               .arg(position.scores[1])
               .arg(Wide(s.seats[1].name));
}

QString ReplayWindow::SheetText() const {
    return sheet_ ? sheet_->toPlainText() : QString();
}

void ReplayWindow::Relayout() {
    FullScreenWindow::Relayout();
    if (!layout_) return;
    const QWidget* handle = GetHandle();
    // A wide window has the room for the board beside the sheet.
    layout_->setDirection(handle->width() > handle->height() * 5 / 4 ? QBoxLayout::LeftToRight
                                                                     : QBoxLayout::TopToBottom);
}

void ReplayWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ReplayWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && LowWord(wParam) == IdOk) {
        Close();
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::MainContents);
    }
}

}  // namespace Tessarix
