/*
 * Answers the windows' questions about the picked-up tile by asking the turn's rules each time, so
 * no copy is kept here that could go stale.
 */
#include "screen/Selection.h"

#include <QWidget>

#include "game/TurnEditor.h"
#include "gui/Window.h"
#include "screen/FieldTable.h"
#include "screen/RecyclePanel.h"
#include "screen/ScreenParts.h"
#include "screen/WordPanel.h"

namespace Tessarix {

void Repaint(GuiPrimitives::Window* window) {
    if (!window) return;
    // update() only queues a paint, so several calls in one event cost a single repaint.
    if (QWidget* handle = window->GetHandle()) handle->update();
}

bool Selection::Exists() const {
    return parts_.turn->HasSelection();
}

TileToken Selection::Token() const {
    return Exists() ? parts_.turn->Selected() : TileToken{};
}

GuiPrimitives::Window* Selection::Holder() const {
    switch (parts_.turn->SelectedPlace().spot) {
        case TileSpot::Rack:
            return parts_.rack;
        case TileSpot::Exchange:
            return parts_.exchange;
        case TileSpot::Board:
            return parts_.board;
        // A tile in the hand or nowhere belongs to no window; Repaint accepts the null.
        case TileSpot::None:
        case TileSpot::Hand:
            break;
    }
    return nullptr;
}

bool Selection::IsSelected(const GuiPrimitives::Window* window, int a, int b) const {
    const TilePlace& place = parts_.turn->SelectedPlace();
    // Without the null check, a null window would equal the null Holder.
    return Exists() && window && window == Holder() && place.a == a && place.b == b;
}

void Selection::Clear() {
    parts_.turn->ClearSelection();
    Repaint(Holder());
}

}  // namespace Tessarix
