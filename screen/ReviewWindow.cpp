/*
 * Runs the review of a game on a thread of its own and shows the result as an HTML table.
 * OpenReview starts the thread with a shared Work; the thread stores its result there, sets done
 * and posts ReviewDone, upon which Collect takes the result over and Fill writes the page.
 * Stopping is a request: StopWork sets a flag and lets go of the Work, and the thread is joined
 * later, once it has ended. The window's own fields are left to the window's side; the thread uses
 * only its Work and its captured copies.
 */
#include "screen/ReviewWindow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <mutex>
#include <utility>

#include "gui/Application.h"
#include "gui/HelpLauncher.h"
#include "gui/WideText.h"
#include "screen/HtmlCells.h"
#include "screen/SquareName.h"
#include "settings/SeatNames.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

// What the review's thread and the window share; the mutex guards the result.
struct ReviewWindow::Work {
    // Set by the window and handed to the maker by reference; the thread ends early only as far as
    // the maker heeds it.
    std::atomic<bool> stop{false};
    // Set after the result is stored, so whoever sees it true finds review and failure complete
    // and can join the thread without a long wait.
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::optional<GameReview> review;
    std::string failure;
};

namespace {

using HtmlCells::Cell;
using HtmlCells::Escaped;
using HtmlCells::TextOf;

QString Played(const ReviewRow& row) {
    switch (row.kind) {
        case TurnKind::Move: {
            QString words;
            for (const RecordWord& word : row.words) {
                if (!words.isEmpty()) words += ", ";
                words += Escaped(word.text);
            }
            return words;
        }
        case TurnKind::Exchange:
            return TextOf(Text::ExchangedTiles) + QString::number(row.given);
        case TurnKind::Pass:
            // Leaves the switch for the return at the end, the text for a passed turn.
            break;
    }
    return TextOf(Text::Passed);
}

// The word and its first square.
QString Best(const ReviewBest& best) {
    if (!best.found) return "<i>" + TextOf(Text::ReviewNoMove) + "</i>";
    return Escaped(best.word) + " <small>" + SquareName(best.row, best.column, !best.across) +
           "</small>";
}

}  // namespace

ReviewWindow::ReviewWindow(Window* mainWindow)
    : FullScreenWindow(mainWindow, "TessarixReview", "Vellora") {}

ReviewWindow::~ReviewWindow() {
    // Asks the running review to stop before the loop waits for the threads still left. Each must
    // be joined, since destroying a joinable std::thread terminates the program.
    StopWork();
    for (auto& [work, thread] : threads_)
        thread.join();
}

void ReviewWindow::Create() {
    CreateOnFrame();
    QWidget* handle = GetHandle();
    auto* layout = new QVBoxLayout(handle);
    layout->setContentsMargins(4, 4, 4, 4);
    list_ = new QTextBrowser(handle);
    list_->setOpenLinks(false);
    list_->setFrameShape(QFrame::NoFrame);
    // A wide window keeps the columns together in the middle.
    list_->setMaximumWidth(720);
    // The list wraps at the window's width; the table's last pixel is no reason to scroll.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    // The weight of 100 against 1 on either side gives the list nearly the whole width until it
    // reaches its maximum; the stretches then share the rest.
    middle->addWidget(list_, 100);
    middle->addStretch(1);
    layout->addLayout(middle);
}

void ReviewWindow::OpenReview(GameRecord record, Maker maker, std::function<void()> afterClose) {
    // Comes first, so that a review still running is told to stop whichever way this call goes on.
    StopWork();
    afterClose_ = std::move(afterClose);
    // The same game again (from the sheet after the winner board): the review stands.
    if (review_ && record == record_) {
        // Only a finished review gets here. After a failure, or a review stopped by closing the
        // window, review_ is empty and the same record is worked through again.
        Fill();
        Open();
        return;
    }
    record_ = std::move(record);
    // The old result must go before Fill, or a later failure to produce one would leave the
    // previous game's table to be shown.
    review_.reset();
    failure_.clear();
    auto work = std::make_shared<Work>();
    work_ = work;
    Application* application = Application::Current();
    const WindowHandle handle = GetHandle();
    // The thread gets its own copy of the record, since the next OpenReview overwrites record_
    // while this thread may still be running. Its share in the Work keeps that alive after
    // StopWork has dropped the window's.
    std::thread thread([work, application, handle, record = record_, maker = std::move(maker)] {
        std::optional<GameReview> review;
        std::string failure;
        // An exception that left the thread's function would end the program, so its text is
        // carried to the window as the failure.
        try {
            review = maker(record, work->stop);
        } catch (const Exception& e) {
            failure = e.Message();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        {
            const std::lock_guard lock(work->mutex);
            work->review = std::move(review);
            work->failure = std::move(failure);
        }
        // The order matters: result, done, message. Collect gives up when done is not yet set, and
        // a message posted earlier could be used up without the result ever being shown.
        work->done = true;
        // The message only says that a review is done; the window collects it. The window joins
        // this thread before it goes, and the program's Application outlives its windows.
        if (application) application->Post(handle, Message::ReviewDone);
    });
    // The Work stays beside its thread so that StopWork can tell from done which threads can be
    // joined.
    threads_.emplace_back(work, std::move(thread));
    Fill();
    Open();
}

bool ReviewWindow::IsWorking() const {
    return work_ != nullptr;
}

void ReviewWindow::StopWork() {
    // Dropping work_ also discards the outcome: whatever a stopped review still stores, Collect no
    // longer looks at it.
    if (work_) work_->stop = true;
    work_.reset();
    // Threads that have ended are joined; the others end soon, stopped.
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (it->first->done.load()) {
            // With done set only the posting of the message can remain, so this join hardly holds
            // up the window; threads not yet done are left for a later call or the destructor.
            it->second.join();
            it = threads_.erase(it);
        } else {
            ++it;
        }
    }
}

void ReviewWindow::Collect() {
    // An event of a review stopped since finds no work, or work not done yet.
    const std::shared_ptr<Work> work = work_;
    if (!work || !work->done.load()) return;
    {
        const std::lock_guard lock(work->mutex);
        review_ = std::move(work->review);
        failure_ = std::move(work->failure);
    }
    // Cleared before the two calls below: StopWork then has nothing to stop and just joins ended
    // threads, and Fill would show the working line as long as work_ is set.
    work_.reset();
    StopWork();
    Fill();
}

QString ReviewWindow::Text() const {
    return list_ ? list_->toPlainText() : QString();
}

void ReviewWindow::Fill() {
    if (!list_) return;
    const RecordSettings& s = record_.settings;
    QString html = "<h3>" + TextOf(Text::ReviewTitle) + "</h3>";
    html += "<p><small>" + TextOf(Text::ReviewNote) + "</small></p>";
    // The first case that holds decides: still working, failed, no turns to list, or the table.
    // With none of them only the title and the note appear.
    if (work_) {
        html += "<p><i>" + TextOf(Text::ReviewWorking) + "</i></p>";
    } else if (!failure_.empty()) {
        html += "<p>" + TextOf(Text::ReviewFailed) + Escaped(failure_) + "</p>";
    } else if (review_ && review_->rows.empty()) {
        html += "<p>" + TextOf(Text::ReviewNoTurns) + "</p>";
    } else if (review_) {
        // The name column is needed only when two people played; header and rows test the same
        // flag, so that the columns stay aligned.
        const bool twoHumans =
            s.seats[0].type == SeatKind::Human && s.seats[1].type == SeatKind::Human;
        html +=
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>"
            "<th align=\"right\">#</th>";
        if (twoHumans) html += "<th></th>";
        html += "<th align=\"left\">" + TextOf(Text::ReviewPlayed) +
                "</th><th align=\"right\">+</th><th align=\"left\">" + TextOf(Text::ReviewBest) +
                "</th><th align=\"right\">+</th><th align=\"right\">" + TextOf(Text::ReviewMissed) +
                "</th></tr>";
        int line = 0;
        for (const ReviewRow& row : review_->rows) {
            // Counts table lines for the striping, because row.turn need not alternate between odd
            // and even, for instance when only one seat's turns are listed.
            ++line;
            html += QString("<tr bgcolor=\"%1\">").arg(line % 2 ? "#ffffff" : "#eef4ea") +
                    Cell(QString::number(row.turn), "right");
            // row.seat counts from 1, the seats array from 0.
            if (twoHumans)
                html +=
                    Cell(Escaped(ShownSeatName(s.seats[row.seat - 1].name, TextTable::Instance())));
            const QString missed = row.missed > 0 ? "<b><font color=\"#b03a1a\">" +
                                                        QString::number(row.missed) + "</font></b>"
                                                  : QString("0");
            html += Cell(Played(row)) + Cell(QString::number(row.played), "right") +
                    Cell(Best(row.best)) + Cell(QString::number(row.best.score), "right") +
                    Cell(missed, "right") + "</tr>";
        }
        html += "</table>";
        for (int seat = 0; seat < 2; ++seat) {
            const ReviewSummary& summary = review_->seats[seat];
            // A seat without reviewed turns gets no summary, which also keeps the division below
            // from dividing by zero.
            if (summary.turns == 0) continue;
            // Adding half the divisor rounds to the nearest percent: 2 best moves in 3 turns give
            // (200 + 1) / 3 = 67, where plain division gives 66.
            const int share = (summary.bestPlayed * 100 + summary.turns / 2) / summary.turns;
            html += "<p><b>" + Escaped(ShownSeatName(s.seats[seat].name, TextTable::Instance())) +
                    "</b>: " + TextOf(Text::ReviewPointsMissed).arg(summary.missed) + "; " +
                    TextOf(Text::ReviewBestPlayed)
                        .arg(summary.bestPlayed)
                        .arg(summary.turns)
                        .arg(share) +
                    "</p>";
        }
    }
    list_->setHtml(html);
}

void ReviewWindow::Paint(QPainter& painter, const QRect&) {
    const QWidget* handle = GetHandle();
    painter.fillRect(QRect(0, 0, handle->width(), handle->height()), Qt::white);
}

void ReviewWindow::HandleMessage(int code, WParam wParam, LParam) {
    if (code == Message::ReviewDone) {
        Collect();
    } else if (code == Message::Command && ClosesWindow(wParam)) {
        // Closing gives up a review still running, so its late message finds no work and changes
        // nothing.
        StopWork();
        Close();
        // Emptied before the call, so the callback may open another review and set a new one.
        if (const std::function<void()> after = std::exchange(afterClose_, {})) after();
    } else if (code == Message::Help) {
        HelpLauncher(HelpAnchor::Review);
    }
}

}  // namespace Tessarix
