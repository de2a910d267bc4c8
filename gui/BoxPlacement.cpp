/*
 * Moves a box off an area that must stay visible by trying a fixed list of positions in order of
 * preference. Each candidate is first pushed inside the bounds, then measured by how much of the
 * area it still covers; the first that covers nothing wins.
 */
#include "gui/BoxPlacement.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace GuiPrimitives {
namespace {

constexpr int kGap = 4;

long long Covered(const QRect& box, const QRect& area) {
    const QRect common = box.intersected(area);
    return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// Moved inside `bounds` as far as it fits.
QRect Inside(QRect box, const QRect& bounds) {
    // QRect's right() is the last column inside, hence the + 1. The max() keeps the upper limit
    // from falling below the lower one, so a box wider than the bounds lies at their left edge.
    box.moveLeft(std::clamp(box.left(), bounds.left(),
                            std::max(bounds.left(), bounds.right() + 1 - box.width())));
    box.moveTop(std::clamp(box.top(), bounds.top(),
                           std::max(bounds.top(), bounds.bottom() + 1 - box.height())));
    return box;
}

}  // namespace

QRect PlaceClear(const QRect& preferred, const QRect& bounds, const QRect& keepClear) {
    if (keepClear.isEmpty() || !preferred.intersects(keepClear)) return preferred;
    const int w = preferred.width();
    const int h = preferred.height();
    // Keeps the same margin on the other side: in bounds 0 to 479, a box covering 10 to 109 moves
    // to 370 to 469.
    const int mirroredLeft = bounds.left() + bounds.right() + 1 - preferred.right() - 1;
    const std::vector<QPoint> corners = {
        {mirroredLeft, preferred.top()},
        {preferred.left(), keepClear.bottom() + 1 + kGap},
        {preferred.left(), keepClear.top() - kGap - h},
        {keepClear.right() + 1 + kGap, preferred.top()},
        {keepClear.left() - kGap - w, preferred.top()},
        {keepClear.right() + 1 + kGap, keepClear.top()},
        {keepClear.left() - kGap - w, keepClear.top()},
    };
    QRect best = preferred;
    long long least = Covered(preferred, keepClear);
    for (const QPoint& corner : corners) {
        const QRect box = Inside(QRect(corner, preferred.size()), bounds);
        const long long covered = Covered(box, keepClear);
        if (covered == 0) return box;
        // Strictly less, so on a tie the earlier place stays, beginning with the preferred one.
        if (covered < least) {
            least = covered;
            best = box;
        }
    }
    return best;
}

}  // namespace GuiPrimitives
