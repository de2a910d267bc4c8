#pragma once
// The Done button at the lower right: pressed by the stylus going down on it, released by the
// stylus coming up on it (then its click handler runs: the human's move is handed to the game),
// or by losing the focus or the stylus sliding off it (no click). A tile dropped on it goes back
// to the end of the rack.

#include <QString>

#include "screen/PictureButton.h"
#include "screen/ScreenParts.h"

namespace Tessarix {

class CommandHandler;

class CustomLookButton : public PictureButton {
public:
    CustomLookButton(GuiPrimitives::Window* mainWindow, ScreenParts& parts);

    // Null: the button does nothing when clicked.
    void SetClickHandler(CommandHandler* handler) { handler_ = handler; }
    const QString& Caption() const { return caption_; }
    // The stylus moved while down: a pressed button that the stylus left is released, no click.
    void StylusMoved();

    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;

private:
    ScreenParts& parts_;
    QString caption_ = "Done";
    CommandHandler* handler_ = nullptr;
};

}  // namespace Tessarix
