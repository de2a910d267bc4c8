#pragma once
// The interface every screen of the program implements: the main window, the game screen's
// windows, the full-screen boards and the dialogs. The main window is the root: it keeps the list
// of all other windows, and the window procedure finds the receiver of a message by asking it
// (HitTest for the stylus, FindByHandle for everything addressed to a handle).
//
// Most windows derive from WindowBase, which holds the common fields and gives every operation
// its usual behaviour; a window overrides only what it does differently.

#include "gui/Messages.h"

class QPainter;
class QRect;

namespace GuiPrimitives {

class Window {
public:
    virtual ~Window() = default;

    // Called for every child when the main window is shown. Game-screen windows show
    // themselves; full-screen boards and dialogs hide themselves and are opened on demand.
    virtual void Show() = 0;
    // Draws the window; the painter is open on the window's handle, clipped to `invalid`.
    virtual void Paint(QPainter& painter, const QRect& invalid) = 0;
    // The window under the stylus position of the message being handled
    // (Application::MessagePos), or null.
    virtual Window* HitTest() = 0;
    // This window if `handle` is its handle (containers also ask their children), or null.
    virtual Window* FindByHandle(WindowHandle handle) = 0;
    // Gives a child to a container; only the main window keeps children. Not owned.
    virtual void AddChild(Window* child) = 0;
    // Removes the tile at (a, b) of this window: board row and column, or panel slot and 0.
    virtual void RemoveTile(int a, int b) = 0;
    // Everything else: `code` is a message number (Messages.h) or a command identifier.
    virtual void HandleMessage(int code, WParam wParam, LParam lParam) = 0;
    virtual WindowHandle GetHandle() const = 0;
    // The screen changed size: recompute the pixel geometry, move and resize, rebuild buffers.
    virtual void Relayout() = 0;
    // Takes (on) or gives back the stylus capture.
    virtual void Capture(bool on) = 0;
    // No window implements it.
    virtual void Reserved() = 0;
    // Moves the window so that its top-left corner is at global point (x, y).
    virtual void MoveTo(int x, int y, int width, int height) = 0;
    // A dragged tile was released; the window takes it when the stylus is over it.
    virtual bool Drop(WindowHandle dragWindow) = 0;
    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;
};

}  // namespace GuiPrimitives
