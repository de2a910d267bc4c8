#pragma once
// A button drawn from two pictures, released and pressed, over the main background: the
// exchange button (Recycle) and the Done button (CustomLookButton) at the bottom of the game
// screen. The part of the background under the button is copied first, then the picture is
// drawn with its background colour left out.

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"

namespace Tessarix {

class PictureButton : public GuiPrimitives::WindowBase {
public:
    // Loads both pictures and creates the window as a child of the main window.
    void Create(QWidget* mainHandle);

    bool IsPressed() const { return pressed_; }
    // Clears the pressed flag and repaints at once.
    void Release();

    void Paint(QPainter& painter, const QRect& invalid) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    // On the design canvas, at its distance from the bottom of the work area.
    QRect ComputePixelRect() const override;

    PictureButton(GuiPrimitives::Window* mainWindow, QString className, QString windowName,
                  QRect designRect, int releasedPicture, int pressedPicture);

    void SetPressed(bool pressed);

private:
    GuiPrimitives::ImageStrip pictures_;
    int releasedPicture_;
    int pressedPicture_;
    bool pressed_ = false;
};

}  // namespace Tessarix
