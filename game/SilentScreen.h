#pragma once
// A screen that shows nothing and answers every box with Ok: the game's stand-in while no screen
// is bound, and the base of the screens of programs without a window.

#include <string>

#include "game/ScreenLink.h"

namespace Tessarix {

class SilentScreen : public ScreenLink {
public:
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
    void ShowResults() override {}
    Answer ShowMessageBox(const std::string&, const std::string&, Buttons) override {
        return Answer::Ok;
    }
    void EndProgram() override {}
    void OfferSettings() override {}
    void AbandonWaits() override {}
    void ResumeWaits() override {}
};

}  // namespace Tessarix
