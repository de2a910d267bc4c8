#pragma once
// The game screen of a program without a window: shows nothing, closes the winner board as soon
// as it is shown, and keeps the text of any message box, which for two computers only a fatal
// error shows.

#include <mutex>
#include <string>

#include "game/SilentScreen.h"

namespace Tessarix {

class Game;

class HeadlessScreen final : public SilentScreen {
public:
    explicit HeadlessScreen(Game& game) : game_(game) {}

    // The first message box's text, 8-bit; empty when none was shown.
    std::string Message() const;

    void ShowResults() override;
    Answer ShowMessageBox(const std::string& text, const std::string& caption,
                          Buttons buttons) override;
    // A game that cannot start ends the run; there is no sheet to offer (SilentScreen's
    // OfferSettings does nothing).

private:
    Game& game_;
    mutable std::mutex mutex_;
    std::string message_;
};

}  // namespace Tessarix
