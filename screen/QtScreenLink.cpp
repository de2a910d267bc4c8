#include "screen/QtScreenLink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include "core/Cp1251.h"
#include "dialogs/GameControl.h"
#include "game/HintCounts.h"
#include "gui/Application.h"
#include "gui/HandOver.h"
#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "screen/GameScreen.h"
#include "screen/ScoresheetWindow.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {
constexpr QEvent::Type kQueuedCall = QEvent::Type(QEvent::User + 0x7E6);
}

QtScreenLink::QtScreenLink(GameScreen& screen, Window& mainWindow, GameControl& game)
    : screen_(screen), main_(mainWindow), game_(game) {}

QtScreenLink::~QtScreenLink() {
    if (waitCursor_) QApplication::restoreOverrideCursor();
}

bool QtScreenLink::OnUserInterfaceThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

void QtScreenLink::Run(std::function<void()> work, bool always) {
    if (OnUserInterfaceThread()) {
        work();
        return;
    }
    // The generation first, then the flag: AbandonWaits sets the flag before it moves the
    // generation on, so a call that reads the new generation also sees the flag and is dropped
    // here, and one that read the old generation is dropped when it arrives. The other order
    // lets a call that passed the check before a stop carry the new generation and run after it.
    const std::uint64_t generation = generation_.load();
    if (!always) {
        if (betweenReadAndCheck_) betweenReadAndCheck_();
        if (replies_.IsAbandoned()) return;
    }
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(Call{generation, always, std::move(work)});
    }
    // The call travels in the queue above; the event only says that there is one.
    auto* posted = new QEvent(kQueuedCall);
    HandOver::Release(this);
    HandOver::Release(HandOver::AnyPostedEvent());
    QCoreApplication::postEvent(this, posted);
}

bool QtScreenLink::event(QEvent* event) {
    HandOver::Acquire(this);
    if (event->type() != kQueuedCall) return QObject::event(event);
    Call call;
    {
        std::lock_guard lock(queueMutex_);
        if (queue_.empty()) return true;
        call = std::move(queue_.front());
        queue_.pop_front();
    }
    // Queued by a game that has been stopped since: its screen has been reset.
    if (!call.always && call.generation != generation_.load()) return true;
    if (Application* application = Application::Current()) {
        application->RunGuarded(call.work);
    } else {
        call.work();
    }
    return true;
}

std::optional<int> QtScreenLink::Ask(std::function<int()> work) {
    if (OnUserInterfaceThread()) {
        if (replies_.IsAbandoned()) return std::nullopt;
        return work();
    }
    const ScreenReplies::Ticket ticket = replies_.Open();
    Run([this, ticket, work = std::move(work)] { replies_.Answer(ticket, work()); });
    return replies_.Wait(ticket);
}

void QtScreenLink::SetWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtScreenLink::ShowWaitCursor() {
    Run([this] { SetWaitCursor(true); });
}

void QtScreenLink::RestoreCursor() {
    Run([this] { SetWaitCursor(false); });
}

void QtScreenLink::DisableInput() {
    Run([this] { screen_.EnableInput(false); });
}

void QtScreenLink::EnableInput() {
    // Only the human turn's own call, made while it waits for Done, lets the player touch the
    // screen; and only if it still waits when the call arrives (a move checked again after a
    // word was added does not wait at all).
    if (!game_.IsAwaitingMove()) return;
    Run([this] {
        if (game_.IsAwaitingMove()) screen_.EnableInput(true);
    });
}

void QtScreenLink::RelayoutBoard() {
    Run([this] { screen_.BoardView().Relayout(); });
}

void QtScreenLink::RedrawBoard() {
    Run([this] { screen_.BoardView().RebuildBackBuffer(); });
}

void QtScreenLink::CancelDrag() {
    Run([this] { screen_.CancelDrag(); });
}

void QtScreenLink::ClearSelection() {
    Run([this] { screen_.ClearSelection(); });
}

void QtScreenLink::ClearRackTiles() {
    Run([this] { screen_.Rack().ClearTiles(); });
}

void QtScreenLink::AddRackTile(char16_t letter, bool joker) {
    Run([this, letter, joker] { screen_.Rack().AddTile(letter, joker); });
}

std::u16string QtScreenLink::ExchangeTileList() {
    return screen_.ExchangePanel().ExchangeList();
}

void QtScreenLink::ClearExchangeTiles() {
    Run([this] { screen_.ExchangePanel().ClearTiles(); });
}

void QtScreenLink::ReleaseExchange() {
    Run([this] {
        screen_.ExchangePanel().SetVisible(false);
        screen_.ExchangeButton().Release();
    });
}

void QtScreenLink::SetCaptions(const std::string& first, const std::string& second) {
    Run([this, first, second] { screen_.StatusBar().SetCaptions(first, second); });
}

void QtScreenLink::ShowRecord(const GameRecord& record, const std::vector<int>& unseen) {
    std::vector<std::pair<int, int>> squares;
    for (const RecordPlacement& placement : LastMove(record))
        squares.emplace_back(placement.row, placement.column);
    const int bag = BagCount(record);
    std::string hintLine = HintCountLine(record);
    std::vector<TileToken> orders[2];
    for (int seat = 0; seat < 2; ++seat) {
        for (const int code : record.rackOrders[seat]) {
            orders[seat].push_back(
                {ToWide(record.Letters().ShownLetter(code)),
                 static_cast<std::uint8_t>(code == record.Letters().JokerCode())});
        }
    }
    Run([this, squares = std::move(squares), bag, hintLine = std::move(hintLine), record, unseen,
         first = std::move(orders[0]), second = std::move(orders[1])]() mutable {
        // The rack orders the record keeps are the ones the players left, or newer ones.
        if (!first.empty() || !second.empty()) screen_.SetRackOrders(first, second);
        screen_.BoardView().SetLastMove(std::move(squares));
        screen_.StatusBar().SetBagCount(bag);
        screen_.Winner().SetHintLine(hintLine);
        if (scoresheet_) scoresheet_->SetRecord(std::move(record), std::move(unseen));
    });
}

void QtScreenLink::SetGameShown(bool shown) {
    Run([this, shown] { screen_.StatusBar().SetGameShown(shown); });
}

void QtScreenLink::SetTurnFlag(bool second) {
    Run([this, second] { screen_.StatusBar().SetTurnFlag(second); });
}

void QtScreenLink::ToggleTurn() {
    Run([this] { screen_.StatusBar().ToggleTurn(); });
}

void QtScreenLink::SetResults(const std::string& winner, const std::string& firstName,
                              const std::string& secondName, const std::string& firstScore,
                              const std::string& secondScore) {
    Run([=, this] {
        screen_.Winner().SetResults(winner, firstName, secondName, firstScore, secondScore);
    });
}

void QtScreenLink::ShowResults() {
    Ask([this] {
        if (Application* application = Application::Current()) {
            application->Send(screen_.Winner().GetHandle(), Message::ShowResults);
        }
        return 0;
    });
}

ScreenLink::Answer QtScreenLink::ShowMessageBox(const std::string& text, const std::string& caption,
                                                Buttons buttons) {
    const bool okOnly = buttons == Buttons::Ok;
    const std::optional<int> answer = Ask([this, text, caption, okOnly] {
        // The box leaves the tiles it talks about in sight.
        return MessageBoxes::Show(main_.GetHandle(), Wide(text), Wide(caption),
                                  okOnly ? BoxOk : BoxOkCancel | BoxIconQuestion,
                                  screen_.BoardView().TurnTilesArea());
    });
    if (!answer) return okOnly ? Answer::Ok : Answer::Cancel;
    return *answer == AnswerOk ? Answer::Ok : Answer::Cancel;
}

void QtScreenLink::EndProgram() {
    Run(
        [this] {
            // As if the main window were closed: the game is stopped, the settings are saved
            // and the message loop ends.
            if (Application* application = Application::Current()) {
                application->Send(main_.GetHandle(), Message::Destroy);
            }
        },
        true);
}

void QtScreenLink::OfferSettings() {
    Run(
        [this] {
            if (openSettings_) openSettings_();
        },
        true);
}

void QtScreenLink::SetSettingsOpener(std::function<void()> open) {
    openSettings_ = std::move(open);
}

void QtScreenLink::AbandonWaits() {
    replies_.Abandon();
    ++generation_;
    Run([this] { ClearAfterStop(); }, true);
}

void QtScreenLink::ResumeWaits() {
    replies_.Resume();
}

void QtScreenLink::SetBetweenReadAndCheckHook(std::function<void()> hook) {
    betweenReadAndCheck_ = std::move(hook);
}

void QtScreenLink::ClearAfterStop() {
    MessageBoxes::CancelWaiting();
    SetWaitCursor(false);
    screen_.ExchangePanel().SetVisible(false);
    screen_.ExchangePanel().ClearTiles();
    screen_.ExchangeButton().Release();
}

}  // namespace Tessarix
