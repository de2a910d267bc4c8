#pragma once
// What the game screen does for the shell: ending a tile drag and clearing the tile selection
// before a command, and taking back a dragged tile that no window took. Empty until the game
// screen fills them in when it is built; an empty hook does nothing.

#include <functional>

namespace Tessarix {

struct TileHooks {
    // A tile being dragged goes back to the rack and the drag window is hidden.
    std::function<void()> cancelDrag;
    // No tile stays picked up; the window that showed the selection is repainted.
    std::function<void()> clearSelection;
    // The main window's Drop found no taker: the dragged tile goes back to the rack.
    std::function<void()> returnUnclaimedTile;

    // Before every command except Exit and the language switch.
    void EndTileMove() const {
        if (cancelDrag) cancelDrag();
        if (clearSelection) clearSelection();
    }
};

}  // namespace Tessarix
