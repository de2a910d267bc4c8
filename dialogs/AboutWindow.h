#pragma once
// The about window: picture 224 stretched over the whole window and the program's version,
// "1.0.87", centred below the middle. Opened by the About command over the main window; closed
// with the title strip's OK button. Help asks for the main contents.

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"

namespace Tessarix {

class AboutWindow : public GuiPrimitives::FullScreenWindow {
public:
    explicit AboutWindow(GuiPrimitives::Window* mainWindow);

    // Loads the picture (ECreateResource without it) and creates the window, hidden.
    void Create();
    // "1.0.87": the version numbers in decimal joined with ".".
    static QString VersionText();

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    GuiPrimitives::ImageStrip picture_;
};

}  // namespace Tessarix
