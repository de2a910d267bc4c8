/*
 * Shows the hint rows in a four-column list while the search for them runs elsewhere. OpenHints
 * empties the window, starts the runner and keeps the ticket it returns. The runner's callback
 * leaves its rows under doneMutex_ and posts HintsReady; HandleMessage takes them out and ShowRows
 * fills the list. A tap, an activation or Enter ends in Choose, which closes the window before
 * handing the row on. ticket_ and thinking_ decide whether an arriving result still counts. Create
 * must come before OpenHints, since it makes the labels and the list.
 */
#include "screen/HintWindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <mutex>
#include <utility>

#include "gui/Application.h"
#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/SquareName.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// The most rows the list shows.
constexpr int kHintCount = 10;

QString TextOf(int number) {
    return Wide(TextTable::Instance().GetText(number));
}

// The first column's text. CAT that also forms AT and TO reads "CAT (AT, TO)"; an exchange takes
// the label and its letters, and its other words are not looked at.
QString MoveText(const HintRow& row) {
    if (row.exchange) return TextOf(Text::HintExchange) + " " + Wide(row.word);
    QString text = Wide(row.word);
    if (!row.others.empty()) {
        QStringList others;
        for (const std::string& word : row.others)
            others << Wide(word);
        text += " (" + others.join(", ") + ")";
    }
    return text;
}

// Enter on a row chooses it and ends there: the list ignores the key after choosing, and it would
// go on to the frame and, the list being closed by then, reach the board's keys as Done.
class EnterChooses : public QObject {
public:
    EnterChooses(std::function<bool()> choose, QObject* parent)
        : QObject(parent), choose_(std::move(choose)) {}

    // The && order matters: choose_ acts on the list, so it may run for the two Enter keys alone.
    // Its result decides whether the key is swallowed or travels on.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter) && choose_();
    }

private:
    std::function<bool()> choose_;
};

}  // namespace

HintWindow::HintWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixHint", "Vellora") {}

HintWindow::~HintWindow() = default;

void HintWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    auto* layout = new QVBoxLayout(handle);
    layout->setContentsMargins(6, 6, 6, 6);
    title_ = new QLabel(handle);
    QFont bold = title_->font();
    bold.setBold(true);
    // A font sized in pixels reports a point size of -1, which must not be scaled. A 10 point font
    // becomes 12.
    if (bold.pointSizeF() > 0) bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    note_ = new QLabel(handle);
    note_->setWordWrap(true);
    list_ = new QTreeWidget(handle);
    list_->setRootIsDecorated(false);
    list_->setAlternatingRowColors(true);
    list_->setUniformRowHeights(true);
    list_->setWordWrap(true);
    list_->setColumnCount(4);
    list_->setFrameShape(QFrame::NoFrame);
    // Rows a fingertip can hit.
    list_->setStyleSheet("QTreeWidget::item { padding: 7px 2px; }");
    QFont rows = list_->font();
    if (rows.pointSizeF() > 0) rows.setPointSizeF(rows.pointSizeF() * 1.1);
    list_->setFont(rows);
    // The slack goes to the move column; otherwise the last column would be stretched as well.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column) {
        list_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    layout->addWidget(title_);
    layout->addWidget(note_);
    layout->addWidget(list_, 1);
    // An item's place in the list is also its index in rows_, because ShowRows adds the items in
    // that order. Sorting the list would break this.
    const auto choose = [this](QTreeWidgetItem* item) {
        if (item != nullptr) Choose(list_->indexOfTopLevelItem(item));
    };
    QObject::connect(list_, &QTreeWidget::itemClicked, handle, choose);
    QObject::connect(list_, &QTreeWidget::itemActivated, handle, choose);
    // Without a row to choose, Enter goes on to press the title strip's OK.
    list_->installEventFilter(new EnterChooses(
        [this] {
            QTreeWidgetItem* item = list_->currentItem();
            if (thinking_ || item == nullptr) return false;
            Choose(list_->indexOfTopLevelItem(item));
            return true;
        },
        list_));
}

// The old rows go and thinking starts before the search does, because ShowRows accepts a result
// only while the window is open and thinking.
void HintWindow::OpenHints(HintPosition position, std::function<bool()> shown,
                           std::function<void(const HintRow&)> chosen) {
    shown_ = std::move(shown);
    chosen_ = std::move(chosen);
    rows_.clear();
    title_->setText(TextOf(Text::HintTitle));
    list_->clear();
    list_->setHeaderLabels({TextOf(Text::HintMoveColumn), TextOf(Text::HintSquareColumn),
                            TextOf(Text::HintPointsColumn), TextOf(Text::HintKeptColumn)});
    SetThinking(true);
    Open();
    // A search stopped since posts nothing; an older ticket is ignored on arrival.
    Application* application = Application::Current();
    // Both are fetched here and captured by value, so the callback need not ask for the window or
    // the application from the search's thread.
    const WindowHandle handle = GetHandle();
    ticket_ =
        runner_.Start(std::move(position), kHintCount,
                      [this, application, handle](std::uint64_t ticket, std::vector<HintRow> rows) {
                          {
                              // The lock ends before the post. A result not yet collected is
                              // overwritten, ticket and rows together, so the two stay a pair.
                              std::lock_guard lock(doneMutex_);
                              doneTicket_ = ticket;
                              doneRows_ = std::move(rows);
                          }
                          if (application) application->Post(handle, Message::HintsReady);
                      });
}

void HintWindow::ShowRows(std::uint64_t ticket, std::vector<HintRow> rows) {
    // Zero stands for no result and for no search, so two zeros must not pass as a match.
    if (ticket == 0 || ticket != ticket_ || !thinking_ || !IsOpen()) return;
    SetThinking(false);
    rows_ = std::move(rows);
    for (const HintRow& row : rows_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, MoveText(row));
        item->setText(1, row.exchange ? QString() : SquareName(row.row, row.column, row.down));
        item->setText(2, QString::number(row.score));
        item->setText(3, Wide(row.kept));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // With no rows the window stays open with its note, and shown_ is not called, so no hint is
    // counted.
    if (rows_.empty()) {
        note_->setText(TextOf(Text::HintNone));
        return;
    }
    // The first row is made current and the list gets the keys, so Enter at once takes the first
    // hint.
    list_->setCurrentItem(list_->topLevelItem(0));
    list_->setFocus();
    note_->setText(TextOf(Text::HintChoose));
    if (shown_ && !shown_()) CloseHints();
}

// An index outside rows_ is ignored, including the -1 for an item that the list does not know.
void HintWindow::Choose(int index) {
    if (thinking_ || index < 0 || index >= static_cast<int>(rows_.size())) return;
    // A copy, because chosen_ may lead to another OpenHints, which clears rows_ and would leave a
    // reference dangling.
    const HintRow row = rows_[static_cast<std::size_t>(index)];
    CloseHints();
    if (chosen_) chosen_(row);
}

// Only the start writes a note here. When thinking ends, ShowRows writes the note that fits the
// result.
void HintWindow::SetThinking(bool thinking) {
    thinking_ = thinking;
    if (thinking) {
        note_->setText(TextOf(Text::HintThinking));
        GetHandle()->setCursor(Qt::WaitCursor);
    } else {
        GetHandle()->unsetCursor();
    }
}

void HintWindow::CloseHints() {
    runner_.Cancel();
    // A HintsReady already on its way cannot be called back; with ticket_ at zero ShowRows drops
    // it.
    ticket_ = 0;
    SetThinking(false);
    Close();
}

void HintWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void HintWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::HintsReady) {
        std::uint64_t ticket = 0;
        std::vector<HintRow> rows;
        {
            std::lock_guard lock(doneMutex_);
            // Taking the ticket out leaves zero behind, so a second HintsReady for the same result
            // shows nothing.
            ticket = std::exchange(doneTicket_, 0);
            rows.swap(doneRows_);
        }
        // Called after the lock is released, since ShowRows can run shown_ and close the window.
        ShowRows(ticket, std::move(rows));
    } else if (code == Message::Command && ClosesWindow(wParam)) {
        CloseHints();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Hint);
    }
}

}  // namespace Tessarix
