#pragma once
// A strip of up to eight tile slots showing a player's loose tiles: the rack (WordPanel) and the
// exchange panel (RecyclePanel) are two of them. The tiles are a list of the turn's rules
// (game/TurnEditor.h) in slot order (slot i shows token i; a ninth token stays in the list
// unseen); a joker is kept as "*".
//
// Stylus down on a slot with a tile picks it up into the drag window, which drags it at once;
// with a tile selected elsewhere, a tap on an empty part of the strip moves that tile to the end
// of this strip. A tile released between two tiles of the strip (or near the outer edge of its
// first or last tile) takes that place, so the player orders the rack; released over the middle
// of a tile or on the empty part, it goes to the end, or back to its old slot when it came from
// this strip. The rules decide; the strip draws and passes the stylus on.

#include <vector>

#include "game/TurnEditor.h"

#include "game/TileToken.h"
#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"
#include "screen/ScreenParts.h"

namespace Tessarix {

class TilePanel : public GuiPrimitives::WindowBase {
public:
    static constexpr int kSlots = 8;

    // Loads the pictures and creates the window as a child of the main window.
    void Create(QWidget* mainHandle);

    // The list's operations of the turn's rules, each with a repaint.
    // Appends a tile (letter 0 is ignored; a joker becomes "*").
    void AddTile(TileToken token);
    void AddTile(char16_t letter, bool joker);
    // Inserts before the tile at `index`, or appends past the end.
    void InsertTile(TileToken token, int index);
    // Removes and returns the tile at `index`; letter 0 when there is none.
    TileToken TakeTileAt(int index);
    void ClearTiles();
    // Any thread.
    std::vector<TileToken> Tiles() const;
    int Count() const;

    // The slot's rectangle in the strip: its centre +- half of truncate(32 x FitScale).
    QRect SlotRect(int slot) const;
    // The first slot whose rectangle strictly contains the point (bounds excluded); -1 for none.
    int SlotAt(const QPoint& point) const;
    // Where a tile released at the point goes among the tiles shown, so that it lands in the
    // slot under the point (a slot reaches halfway to its neighbours): the tile there and those
    // after it move on by one; past the last tile, it goes after it. -1 when none is shown.
    int GapAt(const QPoint& point) const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void RemoveTile(int a, int b) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    TilePanel(GuiPrimitives::Window* mainWindow, QString className, QString windowName,
              QRect designRect, int backgroundPicture, ScreenParts& parts, TileSpot list);

    // The centre of a slot in a strip of this size.
    virtual QPointF SlotCentre(int slot, const QSize& size) const = 0;
    virtual void DrawBackground(QPainter& painter) = 0;
    TurnEditor& Turn() { return *parts_.turn; }

    GuiPrimitives::ImageStrip background_;
    ScreenParts& parts_;

private:
    TileSpot list_;
    int backgroundPicture_;
    GuiPrimitives::ImageStrip tiles_;
};

}  // namespace Tessarix
