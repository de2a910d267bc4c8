/*
 * Keeps the text of the first message box for Message() to read, under one mutex, and answers Ok
 * without waiting.
 */
#include "play/HeadlessScreen.h"

namespace Tessarix {

std::string HeadlessScreen::Message() const {
    std::lock_guard lock(mutex_);
    return message_;
}

ScreenLink::Answer HeadlessScreen::ShowMessageBox(const std::string& text, const std::string&,
                                                  Buttons) {
    std::lock_guard lock(mutex_);
    // An empty message_ means no box was shown yet, so a box without text needs words of its own.
    if (message_.empty()) message_ = text.empty() ? "a message without text" : text;
    return Answer::Ok;
}

}  // namespace Tessarix
