#include "screen/ScreenParts.h"

#include "screen/DragObject.h"
#include "screen/Selection.h"
#include "screen/WordPanel.h"

namespace Tessarix {

void ReturnUnclaimedTile(ScreenParts& parts) {
    const TileToken token = parts.drag->TakeToken();
    parts.drag->Hide();
    if (!token.IsTile()) return;
    parts.rack->AddTile(token);
    parts.selection->Clear();
    parts.rack->Invalidate();
}

}  // namespace Tessarix
