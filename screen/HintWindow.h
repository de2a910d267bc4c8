#pragma once
// The hint list: the best moves for the rack of the player on turn, best first, each with its
// word (and the other words it forms), the square its word starts on with its direction, its
// points and the tiles it keeps; exchanges the expert ranks among them read "exchange XYZ". A
// full-screen window opened from the Game menu and closed with the title strip's OK.
//
// The list is searched on a thread of its own (HintRunner): the window opens at once with a
// "thinking" line and the wait cursor, and stays responsive; closing it stops the search and
// drops its result. Tapping a row closes the window and hands the row on, to be laid as this
// turn's tiles.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "game/HintList.h"
#include "game/HintRunner.h"
#include "gui/FullScreenWindow.h"

class QLabel;
class QTreeWidget;

namespace Tessarix {

class HintWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit HintWindow(GuiPrimitives::Window* mainWindow);
    ~HintWindow() override;

    // Creates the window, hidden, with its list.
    void Create();
    // Opens the window, thinking, and searches the position's best moves. Once the list is
    // shown, `shown` runs (the hint is counted): false there means the turn is over, and the
    // window closes. A row tapped closes the window and is handed to `chosen`.
    void OpenHints(HintPosition position, std::function<bool()> shown,
                   std::function<void(const HintRow&)> chosen);
    // The search runs.
    bool IsThinking() const { return thinking_; }
    // The rows shown, and a tap on one of them, for the tests.
    const std::vector<HintRow>& Rows() const { return rows_; }
    void Choose(int index);
    QTreeWidget* List() const { return list_; }

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    void ShowRows(std::uint64_t ticket, std::vector<HintRow> rows);
    void SetThinking(bool thinking);
    void CloseHints();

    QLabel* title_ = nullptr;  // owned by the window's handle
    QLabel* note_ = nullptr;
    QTreeWidget* list_ = nullptr;
    std::vector<HintRow> rows_;
    std::function<bool()> shown_;
    std::function<void(const HintRow&)> chosen_;
    std::uint64_t ticket_ = 0;
    bool thinking_ = false;
    // The search's rows, left here by its thread, which then posts Message::HintsReady.
    std::mutex doneMutex_;
    std::uint64_t doneTicket_ = 0;
    std::vector<HintRow> doneRows_;
    // Last, so that its thread is joined before what it writes to goes.
    HintRunner runner_;
};

}  // namespace Tessarix
