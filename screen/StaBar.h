#pragma once
// The status bar along the top of the game screen: the first player's caption at the left, the
// second player's at the right ("Anna : 124"), and between them an arrow pointing at the player
// whose turn it is, once a game is shown. Its lower edge is the upper limit of the board's area.
// Beside the arrow it shows the tiles left in the bag or, while a human lays tiles, what the move
// would score ("move: 18", or "not a move yet").
// A tile dropped on it goes back to the end of the rack.

#include <QString>

#include <functional>
#include <string>

#include "dialogs/GameControl.h"
#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"
#include "screen/ScreenParts.h"

namespace Tessarix {

class StaBar : public GuiPrimitives::WindowBase {
public:
    StaBar(GuiPrimitives::Window* mainWindow, ScreenParts& parts);

    // Loads the pictures and creates the window as a child of the main window.
    void Create(QWidget* mainHandle);

    // Both captions, 8-bit texts; repaints.
    void SetCaptions(const std::string& left, const std::string& right);
    void ToggleTurn();
    void SetGameShown(bool shown);
    // False: the first player's turn.
    void SetTurnFlag(bool second);
    // The tiles left in the bag, shown beside the turn marker while a game is shown.
    void SetBagCount(int count);
    int BagCount() const { return bag_; }
    // What the tiles laid this turn would score; NoTiles shows the bag again.
    void SetMovePreview(const MovePreview& preview);
    const MovePreview& ShownPreview() const { return preview_; }
    // The text beside the arrow: the preview's, else the bag's; empty when none is shown.
    QString NoteText() const;

    // What the bar shows: a computer's default name in the interface language.
    QString LeftCaption() const;
    QString RightCaption() const;
    bool GameShown() const { return gameShown_; }
    bool TurnFlag() const { return turn_; }
    // Told whenever the captions, the turn, the bag or the game's showing change (the desktop
    // layout's side panel shows them too).
    void SetChangedHandler(std::function<void()> changed) { changed_ = std::move(changed); }

    void Paint(QPainter& painter, const QRect& invalid) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;

protected:
    // Across the top of the design canvas.
    QRect ComputePixelRect() const override;

private:
    ScreenParts& parts_;
    GuiPrimitives::ImageStrip background_;
    GuiPrimitives::ImageStrip markers_;
    std::string left_;
    std::string right_;
    bool gameShown_ = false;
    bool turn_ = false;
    int bag_ = -1;
    MovePreview preview_;
    std::function<void()> changed_;
};

}  // namespace Tessarix
