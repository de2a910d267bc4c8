#pragma once
// The screen link of the program: what the game asks of the game screen, carried from the game
// thread to the windows on the user-interface thread.
//
//   game thread                               user-interface thread
//   SetCaptions, AddRackTile, ...  -- queue --> done in call order
//   ShowMessageBox, ShowResults    -- queue --> box shown / winner board shown
//      waits for the answer        <-- reply --   (ScreenReplies)
//   ExchangeTileList                            read directly: the exchange panel keeps its list
//                                               under a lock
//
// A call made on the user-interface thread itself (while StopGame resets the game) takes effect
// at once. AbandonWaits (StopGame, before it waits for the game thread) wakes every waiting call
// and drops the calls still queued from the stopped game, so that nothing of it turns up on the
// screen after its reset; until ResumeWaits (a new game) calls are dropped as they come.
//
// Input: the game screen takes input only while a human turn waits for the Done button; the
// game's EnableInput outside such a wait (after the move was handed over, during the computer's
// turn) leaves it still, so no tile moves while the game reads or commits the board.

#include <QObject>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "game/ScreenLink.h"
#include "game/ScreenReplies.h"

namespace GuiPrimitives {
class Window;
}

namespace Tessarix {

class GameControl;
class GameScreen;
class ScoresheetWindow;

class QtScreenLink final : public QObject, public ScreenLink {
public:
    // User-interface thread. The windows and the game control outlive the link.
    QtScreenLink(GameScreen& screen, GuiPrimitives::Window& mainWindow, GameControl& game);
    ~QtScreenLink() override;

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
    // What OfferSettings does on the user-interface thread (open the settings sheet).
    void SetSettingsOpener(std::function<void()> open);
    void AbandonWaits() override;
    void ResumeWaits() override;
    void ShowRecord(const GameRecord& record, const std::vector<int>& unseen) override;
    // The scoresheet that ShowRecord fills; null for none.
    void SetScoresheet(ScoresheetWindow* sheet) { scoresheet_ = sheet; }

    // Test seam: runs on the calling thread inside a queued call, after the game's generation
    // was read and before the abandoned flag is checked, so that a test can stop the game at
    // exactly that point. Set it before the game thread starts.
    void SetBetweenReadAndCheckHook(std::function<void()> hook);

protected:
    bool event(QEvent* event) override;

private:
    struct Call {
        std::uint64_t generation = 0;
        bool always = false;  // runs even after the game that queued it was stopped
        std::function<void()> work;
    };

    static bool OnUserInterfaceThread();
    // Runs `work` on the user-interface thread: now when called there, else queued.
    void Run(std::function<void()> work, bool always = false);
    // Runs `work` on the user-interface thread and waits for its answer; none when abandoned.
    std::optional<int> Ask(std::function<int()> work);
    // What a stopped game leaves behind on the screen: no box, no wait cursor, no tiles to
    // exchange.
    void ClearAfterStop();
    void SetWaitCursor(bool on);

    GameScreen& screen_;
    GuiPrimitives::Window& main_;
    GameControl& game_;
    ScreenReplies replies_;
    std::atomic<std::uint64_t> generation_{0};
    std::mutex queueMutex_;
    std::deque<Call> queue_;
    bool waitCursor_ = false;  // user-interface thread
    std::function<void()> betweenReadAndCheck_;
    std::function<void()> openSettings_;  // user-interface thread
    ScoresheetWindow* scoresheet_ = nullptr;
};

}  // namespace Tessarix
