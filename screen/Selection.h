#pragma once
// The picked-up tile of the game screen as its windows see it: the tile the next tap will put
// somewhere (kept by the turn's rules, game/TurnEditor.h), held by one window at one position:
// the board view at (row, column), or the rack or the exchange panel at (slot, 0). The holding
// window draws the tile with the selected face.
//
// One per game screen (owned by it, like the windows); user-interface thread only.

#include "game/TileToken.h"

namespace GuiPrimitives {
class Window;
}

namespace Tessarix {

struct ScreenParts;

class Selection {
public:
    explicit Selection(ScreenParts& parts) : parts_(parts) {}

    bool IsSelected(const GuiPrimitives::Window* window, int a, int b) const;
    // Ends the selection and repaints the holding window.
    void Clear();

    bool Exists() const;
    TileToken Token() const;
    GuiPrimitives::Window* Holder() const;

private:
    ScreenParts& parts_;
};

// Schedules a repaint of a window of the layer, if it has a handle.
void Repaint(GuiPrimitives::Window* window);

}  // namespace Tessarix
