#pragma once
// The scoresheet: every turn of the game so far (who, the words with their points or the
// exchange or pass, the move's score and both running totals), and the tiles the player at the
// device has not seen yet, letter by letter with their counts. A full-screen window opened from
// the Game menu and closed with the title strip's OK button; its list scrolls in long games.

#include <functional>
#include <vector>

#include "game/GameRecord.h"
#include "gui/FullScreenWindow.h"

class QPushButton;
class QTextBrowser;

namespace Tessarix {

class ScoresheetWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit ScoresheetWindow(GuiPrimitives::Window* mainWindow);

    // Creates the window, hidden, with its scrolling list.
    void Create();
    // The game as it stands; shown at once when the sheet is open.
    void SetRecord(GameRecord record, std::vector<int> unseen);
    // Fills the list in the interface language and opens the window; `afterClose` runs once its
    // OK button has closed it (the winner board opens itself again).
    void OpenSheet(std::function<void()> afterClose = {});
    const GameRecord& Record() const { return record_; }
    // What the review button, shown under the list of a finished game, does; it is handed what
    // brings the sheet back.
    void SetReviewAction(std::function<void(std::function<void()> back)> action) {
        reviewAction_ = std::move(action);
    }
    QPushButton* ReviewButton() const { return reviewButton_; }
    // Told of every record set, open or not (the desktop layout's move list follows the game).
    void SetRecordListener(std::function<void(const GameRecord&, const std::vector<int>&)> l) {
        recordListener_ = std::move(l);
    }
    // The list as shown, for tests: plain text.
    QString Text() const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    void Fill();

    QTextBrowser* list_ = nullptr;  // owned by the window's handle
    GameRecord record_;
    std::vector<int> unseen_;
    std::function<void()> afterClose_;
    QPushButton* reviewButton_ = nullptr;  // owned by the window's handle
    std::function<void(std::function<void()>)> reviewAction_;
    std::function<void(const GameRecord&, const std::vector<int>&)> recordListener_;
};

}  // namespace Tessarix
