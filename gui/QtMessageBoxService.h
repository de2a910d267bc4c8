#pragma once
// The message boxes the player sees: a QMessageBox over the owner's window (application-modal),
// with the buttons and icon of the style. Button texts follow Qt's translation of the interface
// language.

#include <QPointer>

#include <memory>
#include <vector>

#include "gui/MessageBoxService.h"

class QMessageBox;

namespace GuiPrimitives {

class QtMessageBoxService : public MessageBoxService {
public:
    // The box Ask shows, not shown yet: at least as wide as its caption needs in a desktop's
    // title bar, beside the bar's icon and buttons; over the middle of the owner's window, or
    // where it leaves the request's keepClear uncovered.
    static std::unique_ptr<QMessageBox> MakeBox(const MessageBoxRequest& request);

    int Ask(const MessageBoxRequest& request) override;
    void CloseOpenBoxes() override;

private:
    std::vector<QPointer<QMessageBox>> open_;
};

}  // namespace GuiPrimitives
