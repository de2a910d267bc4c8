#pragma once
// The review after a game: every human turn beside the highest-scoring move the expert finds
// for the same board and rack, the points missed, and per human player the points missed in
// all and the share of turns on which the best score was played. A full-screen window opened
// from the winner board and from the scoresheet of a finished game, closed with the title
// strip's OK; its list scrolls.
//
// The searches take a while, so they run on a thread of their own: the window opens at once
// with a line saying that it works and fills when the review is done. Closing it stops the
// work; a review that ends after that is dropped.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "game/GameRecord.h"
#include "game/GameReview.h"
#include "gui/FullScreenWindow.h"

class QTextBrowser;

namespace Tessarix {

class ReviewWindow : public GuiPrimitives::FullScreenWindow {
public:
    // Works a review out on the review's thread: called there, with nothing of the window; it
    // returns nothing once `stop` is set and throws an Exception it cannot be made.
    using Maker =
        std::function<std::optional<GameReview>(const GameRecord&, const std::atomic<bool>& stop)>;

    explicit ReviewWindow(GuiPrimitives::Window* mainWindow);
    // Stops the work still running and waits for it.
    ~ReviewWindow() override;

    // Creates the window, hidden, with its scrolling list.
    void Create();
    // Opens the window on the record's review, which `maker` works out (a review done for the
    // same record is shown again as it is); `afterClose` runs once its OK button has closed it.
    void OpenReview(GameRecord record, Maker maker, std::function<void()> afterClose = {});
    // The review is being worked out.
    bool IsWorking() const;
    // The list as shown, for tests: plain text.
    QString Text() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    struct Work;
    void StopWork();
    // Takes the review once its work is done (on the message its thread posts).
    void Collect();
    void Fill();

    QTextBrowser* list_ = nullptr;  // owned by the window's handle
    GameRecord record_;
    std::shared_ptr<Work> work_;  // the review being worked out, or null
    std::optional<GameReview> review_;
    std::string failure_;  // 8-bit
    // Threads of reviews stopped before they ended, joined once they have.
    std::vector<std::pair<std::shared_ptr<Work>, std::thread>> threads_;
    std::function<void()> afterClose_;
};

}  // namespace Tessarix
