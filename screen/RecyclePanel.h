#pragma once
// The exchange panel: a vertical strip of eight slots at the left edge, shown while the exchange
// button is pressed. The tiles dropped on it are the tiles the player gives back to the bag when
// the turn ends (ExchangeList); putting a tile on it takes back every tile laid on the board this
// turn, since a turn is either an exchange or a move. Tiles left on it while it is hidden stay in
// its list and are still exchanged.

#include <string>

#include "screen/TilePanel.h"

namespace Tessarix {

class RecyclePanel : public TilePanel {
public:
    RecyclePanel(GuiPrimitives::Window* mainWindow, ScreenParts& parts);

    // Shown and raised above its siblings, or hidden. Only a shown panel takes the stylus.
    void SetVisible(bool visible);
    bool IsVisibleFlag() const { return visible_; }
    // Every tile, in order, goes to the end of the rack.
    void ReturnAllToRack();
    // The tiles laid on the board this turn go back to the rack, and jokers regained by laying
    // their letter on them go back onto the board, their letters to the rack.
    void ReturnTurnTilesToRack();
    // The letters on the panel in slot order, "*" for a joker. Any thread.
    std::u16string ExchangeList() const;

    // Hides itself; SetVisible decides when it shows.
    void Show() override;
    GuiPrimitives::Window* HitTest() override;

protected:
    QPointF SlotCentre(int slot, const QSize& size) const override;
    void DrawBackground(QPainter& painter) override;

private:
    bool visible_ = false;
};

}  // namespace Tessarix
