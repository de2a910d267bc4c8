#pragma once
// A message-box service for tests: records every box and answers with the next queued answer
// (AnswerOk when none is queued). Put in with Install(); the real boxes come back at the end.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "gui/MessageBoxes.h"

namespace TestSupport {

class FakeMessageBoxes : public GuiPrimitives::MessageBoxService {
public:
    // Puts a fresh fake in as the service and returns it (owned by MessageBoxes).
    static FakeMessageBoxes& Install() {
        auto fake = std::make_unique<FakeMessageBoxes>();
        FakeMessageBoxes& reference = *fake;
        GuiPrimitives::MessageBoxes::SetService(std::move(fake));
        return reference;
    }
    static void Uninstall() { GuiPrimitives::MessageBoxes::SetService(nullptr); }

    int Ask(const GuiPrimitives::MessageBoxRequest& request) override {
        shown.push_back(request);
        if (onAsk) onAsk(request);
        if (answers.empty()) return GuiPrimitives::AnswerOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void CloseOpenBoxes() override { ++closeCalls; }

    std::vector<GuiPrimitives::MessageBoxRequest> shown;
    std::deque<int> answers;
    std::function<void(const GuiPrimitives::MessageBoxRequest&)> onAsk;
    int closeCalls = 0;
};

}  // namespace TestSupport
