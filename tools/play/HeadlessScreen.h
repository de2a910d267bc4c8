#pragma once
// The screen of a program without a window: shows nothing and keeps the text of the first
// message box, which for two computers only a file that cannot be used shows.

#include <mutex>
#include <string>

#include "game/SilentScreen.h"

namespace Tessarix {

class HeadlessScreen final : public SilentScreen {
public:
    // The first message box's text, 8-bit; empty when none was shown.
    std::string Message() const;

    Answer ShowMessageBox(const std::string& text, const std::string& caption,
                          Buttons buttons) override;

private:
    mutable std::mutex mutex_;
    std::string message_;
};

}  // namespace Tessarix
