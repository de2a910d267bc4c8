#pragma once
// The game screen of a program without a window: shows nothing, closes the winner board as soon
// as it is shown, and keeps the text of any message box, which for two computers only a fatal
// error shows.

#include <mutex>
#include <string>

#include "game/ScreenLink.h"

namespace Tessarix {

class Game;

class HeadlessScreen final : public ScreenLink {
public:
    explicit HeadlessScreen(Game& game) : game_(game) {}

    // The first message box's text, 8-bit; empty when none was shown.
    std::string Message() const;

    void ShowWaitCursor() override {}
    void RestoreCursor() override {}
    void DisableInput() override {}
    void EnableInput() override {}
    void RelayoutBoard() override {}
    void RedrawBoard() override {}
    void CancelDrag() override {}
    void ClearSelection() override {}
    void ClearRackTiles() override {}
    void AddRackTile(char16_t, bool) override {}
    std::u16string ExchangeTileList() override { return {}; }
    void ClearExchangeTiles() override {}
    void ReleaseExchange() override {}
    void SetCaptions(const std::string&, const std::string&) override {}
    void SetGameShown(bool) override {}
    void SetTurnFlag(bool) override {}
    void ToggleTurn() override {}
    void SetResults(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&) override {}
    void ShowResults() override;
    Answer ShowMessageBox(const std::string& text, const std::string& caption,
                          Buttons buttons) override;
    void EndProgram() override {}
    // A game that cannot start ends the run; there is no sheet to offer.
    void OfferSettings() override {}
    void AbandonWaits() override {}
    void ResumeWaits() override {}

private:
    Game& game_;
    mutable std::mutex mutex_;
    std::string message_;
};

}  // namespace Tessarix
