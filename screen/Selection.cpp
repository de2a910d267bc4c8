#include "screen/Selection.h"

#include <QWidget>

#include "gui/Window.h"

namespace Tessarix {

void Repaint(GuiPrimitives::Window* window) {
    if (!window) return;
    if (QWidget* handle = window->GetHandle()) handle->update();
}

void Selection::Select(TileToken token, int a, int b, GuiPrimitives::Window* window) {
    GuiPrimitives::Window* previous = window_;
    token_ = token;
    a_ = a;
    b_ = b;
    window_ = window;
    Repaint(previous);
    if (window != previous) Repaint(window);
}

TileToken Selection::Take() {
    if (window_) window_->RemoveTile(a_, b_);
    const TileToken taken = token_;
    token_.letter = 0;
    return taken;
}

bool Selection::IsSelected(const GuiPrimitives::Window* window, int a, int b) const {
    return token_.IsTile() && window == window_ && a == a_ && b == b_;
}

void Selection::Clear() {
    token_.letter = 0;
    Repaint(window_);
}

}  // namespace Tessarix
