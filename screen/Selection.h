#pragma once
// The picked-up tile of the game screen: the tile the next tap will put somewhere. It is held by
// one window at one position: the board view at (row, column), or the rack or the exchange
// panel at (slot, 0). A selection exists while its token's letter is not 0; the holding window
// draws the tile with the selected face.
//
// One per game screen (owned by it, like the windows); user-interface thread only.

#include "screen/TileToken.h"

namespace GuiPrimitives {
class Window;
}

namespace Tessarix {

class Selection {
public:
    // Stores all four and repaints the window that held the previous selection and the new one.
    void Select(TileToken token, int a, int b, GuiPrimitives::Window* window);
    // Removes the tile from the holding window (its RemoveTile(a, b)), returns the token and
    // ends the selection.
    TileToken Take();
    bool IsSelected(const GuiPrimitives::Window* window, int a, int b) const;
    // Ends the selection and repaints the holding window.
    void Clear();

    bool Exists() const { return token_.IsTile(); }
    const TileToken& Token() const { return token_; }
    GuiPrimitives::Window* Holder() const { return window_; }
    int A() const { return a_; }
    int B() const { return b_; }

private:
    int a_ = 0;
    int b_ = 0;
    TileToken token_;
    GuiPrimitives::Window* window_ = nullptr;
};

// Schedules a repaint of a window of the layer, if it has a handle.
void Repaint(GuiPrimitives::Window* window);

}  // namespace Tessarix
