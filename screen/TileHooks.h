#pragma once
// What the game screen does for the shell, which owns the hooks and hands them to the screen:
// ending a tile drag and clearing the tile selection before a command, taking back a dragged tile
// that no window took, and keeping the screen still once the Done button has handed the move over.
// Empty until the game screen fills them in when it is built; an empty hook does nothing.

#include <functional>

namespace Tessarix {

struct TileHooks {
    // A tile being dragged goes back to the rack and the drag window is hidden.
    std::function<void()> cancelDrag;
    // No tile stays picked up; the window that showed the selection is repainted.
    std::function<void()> clearSelection;
    // The main window's Drop found no taker: the dragged tile goes back to the rack.
    std::function<void()> returnUnclaimedTile;
    // The Done button handed the move to the game: the game screen takes no input until the
    // game asks for a move again (a second press would end the next turn at once).
    std::function<void()> handOverMove;
    // Whether Done would pass now: no tile of the turn lies on the board or the exchange panel.
    // Empty: never.
    std::function<bool()> turnIsEmpty;
    // The rack's tiles in a new order.
    std::function<void()> shuffleRack;

    // Before every command except Exit and the language switch.
    void EndTileMove() const {
        if (cancelDrag) cancelDrag();
        if (clearSelection) clearSelection();
    }
};

}  // namespace Tessarix
