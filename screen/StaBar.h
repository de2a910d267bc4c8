#pragma once
// The status bar along the top of the game screen: the first player's caption at the left, the
// second player's at the right ("Anna : 124"), and between them an arrow pointing at the player
// whose turn it is, once a game is shown. Its lower edge is the upper limit of the board's area.
// A tile dropped on it goes back to the end of the rack.

#include <QString>

#include <string>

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

    // What the bar shows, for the tests.
    const QString& LeftCaption() const { return left_; }
    const QString& RightCaption() const { return right_; }
    bool GameShown() const { return gameShown_; }
    bool TurnFlag() const { return turn_; }

    void Paint(QPainter& painter, const QRect& invalid) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;

private:
    ScreenParts& parts_;
    GuiPrimitives::ImageStrip background_;
    GuiPrimitives::ImageStrip markers_;
    QString left_;
    QString right_;
    bool gameShown_ = false;
    bool turn_ = false;
    int bag_ = -1;
};

}  // namespace Tessarix
