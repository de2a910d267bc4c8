#pragma once
// A game screen for headless tests. It records what the game asks of the screen, answers
// message boxes as the test says, and plays human turns the way the real screen does: by
// writing fresh cells into the board and pressing Done (Game::MoveReady).
//
// Two ways to play:
//  - scripted: queued human turns are played on the game thread at the moment a human turn
//    enables input, and boxes are answered from a queue (Ok when it is empty);
//  - as a user-interface thread: with nothing queued, a waiting human turn sets HumanWaiting
//    and the test acts from its own thread; with BlockBoxes / BlockResults the box or the
//    winner board really waits until the test answers, or until the game abandons the wait.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/ManualResetEvent.h"
#include "game/Game.h"
#include "game/ScreenLink.h"
#include "game/ScreenReplies.h"
#include "settings/Settings.h"

namespace TestSupport {

class FakeScreenLink final : public Tessarix::ScreenLink {
public:
    struct Box {
        std::string text;
        std::string caption;
        Buttons buttons;
        bool abandoned = false;  // the wait ended without an answer
    };
    struct Results {
        std::string winner, firstName, secondName, firstScore, secondScore;
        bool operator==(const Results&) const = default;
    };
    struct RackTile {
        char16_t letter;
        bool joker;
        bool operator==(const RackTile&) const = default;
    };
    // A human turn: lays tiles with the helpers below; Done is pressed after it returns.
    using HumanTurn = std::function<void(FakeScreenLink&)>;

    FakeScreenLink(Tessarix::Game& game, Tessarix::Settings& settings);

    // --- what the test tells the screen ---
    void QueueHumanTurn(HumanTurn turn);
    void QueueAnswer(Answer answer);
    void BlockBoxes(bool block);
    void BlockResults(bool block);
    // When set, the winner board's OK is pressed as soon as it is shown.
    void AutoCloseResults(bool close);
    // Called on the game thread: after a move was written into the board, and after every
    // SetCaptions.
    std::function<void()> onRedraw;
    std::function<void()> onCaptions;
    std::function<void()> onWaitCursor;

    // --- the user's hands (game thread inside a HumanTurn, or the test thread while a human
    // turn waits) ---
    void Lay(unsigned row, unsigned column, char16_t letter, bool joker = false);
    void PutCell(unsigned row, unsigned column, int value);
    void DropForExchange(std::u16string letters);
    // Done: the screen's DoneCommand.
    void PressDone();
    // The answer to the box that the game waits for (BlockBoxes).
    void AnswerBox(Answer answer);
    // The winner board is on screen (BlockResults).
    void ResultsShown();

    // --- what the test reads ---
    Tessarix::ManualResetEvent humanWaiting;  // a human turn waits and nothing is queued
    Tessarix::ManualResetEvent boxPending;    // a blocking box waits for AnswerBox
    Tessarix::ManualResetEvent resultsPending;
    Tessarix::ManualResetEvent resultsSet;  // SetResults was called
    static constexpr std::size_t kKeptCalls = 20000;
    static constexpr std::size_t kKeptBoxes = 1000;
    // The latest boxes (at most kKeptBoxes) and all boxes ever shown.
    std::vector<Box> Boxes() const;
    int BoxCount() const;
    std::optional<Results> LastResults() const;
    std::pair<std::string, std::string> Captions() const;
    std::vector<RackTile> Rack() const;
    // The latest calls, at most kKeptCalls, oldest first.
    std::vector<std::string> Calls() const;
    // Every call of that name since the screen was made.
    int Count(const std::string& call) const;
    bool InputEnabled() const;

    // --- ScreenLink ---
    void ShowWaitCursor() override;
    void RestoreCursor() override;
    void DisableInput() override;
    void EnableInput() override;
    void RelayoutBoard() override;
    void RedrawBoard() override;
    void CancelDrag() override;
    void ClearSelection() override;
    void ClearRackTiles() override;
    void AddRackTile(char16_t letter, bool joker) override;
    std::u16string ExchangeTileList() override;
    void ClearExchangeTiles() override;
    void ReleaseExchange() override;
    void SetCaptions(const std::string& first, const std::string& second) override;
    void SetGameShown(bool shown) override;
    void SetTurnFlag(bool second) override;
    void ToggleTurn() override;
    void SetResults(const std::string& winner, const std::string& firstName,
                    const std::string& secondName, const std::string& firstScore,
                    const std::string& secondScore) override;
    void ShowResults() override;
    Answer ShowMessageBox(const std::string& text, const std::string& caption,
                          Buttons buttons) override;
    void EndProgram() override;
    void OfferSettings() override;
    void AbandonWaits() override;
    void ResumeWaits() override;

private:
    void Record(const std::string& call);
    // Both with mutex_ held.
    void RecordLocked(const char* call);
    void RecordBoxLocked(Box box);

    Tessarix::Game& game_;
    Tessarix::Settings& settings_;
    Tessarix::ScreenReplies replies_;

    mutable std::mutex mutex_;
    std::deque<HumanTurn> turns_;
    std::deque<Answer> answers_;
    bool blockBoxes_ = false;
    bool blockResults_ = false;
    bool autoCloseResults_ = true;
    std::optional<Tessarix::ScreenReplies::Ticket> boxTicket_;
    std::optional<Tessarix::ScreenReplies::Ticket> resultsTicket_;
    std::deque<Box> boxes_;
    int boxCount_ = 0;
    std::optional<Results> results_;
    std::pair<std::string, std::string> captions_;
    std::vector<RackTile> rack_;
    std::u16string exchange_;
    std::deque<std::string> calls_;
    std::map<std::string, int, std::less<>> counts_;
    bool inputEnabled_ = false;
};

}  // namespace TestSupport
