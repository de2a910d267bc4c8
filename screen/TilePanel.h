#pragma once
// A strip of up to eight tile slots holding a player's loose tiles: the rack (WordPanel) and the
// exchange panel (RecyclePanel) are two of them. The tiles are a list of tokens in slot order
// (slot i shows token i; a ninth token stays in the list unseen); a joker is kept as "*".
//
// Stylus down on a slot with a tile picks it up into the drag window, which drags it at once;
// with a tile selected elsewhere, a tap on an empty part of the strip moves that tile to the end
// of this strip. A tile dropped on the strip goes to the end, or back to its old slot when it
// came from this strip.
//
// The list is read by the game thread (the exchange panel's tiles when a human turn ends), so it
// is kept under a lock; everything else is user-interface thread only.

#include <mutex>
#include <vector>

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"
#include "screen/ScreenParts.h"
#include "screen/TileToken.h"

namespace Tessarix {

class TilePanel : public GuiPrimitives::WindowBase {
public:
    static constexpr int kSlots = 8;

    // Loads the pictures and creates the window as a child of the main window.
    void Create(QWidget* mainHandle);

    // Appends a tile (letter 0 is ignored; a joker becomes "*") and repaints.
    void AddTile(TileToken token);
    void AddTile(char16_t letter, bool joker);
    // Inserts before the tile at `index`, or appends past the end.
    void InsertTile(TileToken token, int index);
    // Removes and returns the tile at `index`; letter 0 when there is none.
    TileToken TakeTileAt(int index);
    void ClearTiles();
    std::vector<TileToken> Tiles() const;
    int Count() const;

    // The slot's rectangle in the strip: its centre +- half of truncate(32 x FitScale).
    QRect SlotRect(int slot) const;
    // The first slot whose rectangle strictly contains the point (bounds excluded); -1 for none.
    int SlotAt(const QPoint& point) const;

    void Paint(QPainter& painter, const QRect& invalid) override;
    void RemoveTile(int a, int b) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    TilePanel(GuiPrimitives::Window* mainWindow, QString className, QString windowName,
              QRect designRect, int backgroundPicture, ScreenParts& parts);

    // The centre of a slot in a strip of this size.
    virtual QPointF SlotCentre(int slot, const QSize& size) const = 0;
    virtual void DrawBackground(QPainter& painter) = 0;
    // A tile was moved onto this strip.
    virtual void TileArrived() {}
    // The first joker becomes `replacement`, in its slot; no repaint. False without a joker.
    bool ReplaceFirstJoker(TileToken replacement);

    GuiPrimitives::ImageStrip background_;
    ScreenParts& parts_;

private:
    void PickUp(int slot);

    int backgroundPicture_;
    GuiPrimitives::ImageStrip tiles_;
    mutable std::mutex mutex_;
    std::vector<TileToken> tokens_;
};

}  // namespace Tessarix
