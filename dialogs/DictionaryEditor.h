#pragma once
// The dictionary editor, "My dictionary", that the Dictionary command opens.
//
// For now a placeholder: the full-screen window over picture 141 with its heading, closed with
// the title strip's OK button. The editor of the player's word lists fills it in, keeping
// Open() and the way it is reached.

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"

namespace Tessarix {

class DictionaryEditor : public GuiPrimitives::FullScreenWindow {
public:
    explicit DictionaryEditor(GuiPrimitives::Window* mainWindow);

    // Loads the picture (ECreateResource without it) and creates the window, hidden.
    void Create();
    // Shows the editor over the main window with the title strip's OK button.
    void Open();

    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;

private:
    GuiPrimitives::ImageStrip picture_;
};

}  // namespace Tessarix
