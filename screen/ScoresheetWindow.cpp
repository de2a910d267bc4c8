/*
 * Shows the stored record as rich text in a text browser and passes control on through callbacks.
 * Create has to run first, since Fill does nothing without the list. SetRecord replaces the data
 * and refreshes an open sheet; OpenSheet always refills before it shows the window, so changes
 * made while it was closed appear then.
 */
#include "screen/ScoresheetWindow.h"

#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <utility>

#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/ScoresheetHtml.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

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
        // Tested at the click, because the action can be set after Create. The lambda copies
        // afterClose_, so the reopened sheet still has the same follow-up when it closes.
        if (!reviewAction_) return;
        // The sheet comes back, as it was opened, once the review is closed.
        reviewAction_([this, after = afterClose_] { OpenSheet(after); });
    });
}

void ScoresheetWindow::SetRecord(GameRecord record, std::vector<int> unseen) {
    record_ = std::move(record);
    unseen_ = std::move(unseen);
    if (IsOpen()) Fill();
    // The listener gets the members, as the parameters have been moved from by now.
    if (recordListener_) recordListener_(record_, unseen_);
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
        // The text is set on each fill, not in Create, so it follows the current interface
        // language.
        reviewButton_->setText(Wide(TextTable::Instance().GetText(Text::ReviewTitle)));
        reviewButton_->setVisible(record_.finished && reviewAction_);
    }
    list_->setHtml(ScoresheetHtml(record_, &unseen_));
}

void ScoresheetWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ScoresheetWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::Command && ClosesWindow(wParam)) {
        Close();
        // exchange empties afterClose_ before the call, so it runs once, and a callback that opens
        // the sheet again can store a new one without losing it.
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Scoresheet);
    }
}

}  // namespace Tessarix
