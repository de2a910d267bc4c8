#pragma once
// The board view: the squares of the running game's board with their premium colours, the
// settled tiles of earlier turns and the fresh tiles of this turn, and where a human player lays
// tiles, by tapping (select a tile, then tap a square) or by dragging.
//
// Geometry: a square cell of truncate(28 x FitScale) pixels, centred across the main window and
// between the status bar and the exchange button, no wider than the design canvas. A board too
// large for that space (the Grand table is 17 x 17) gets the largest cell that fits instead.
// Before the first game, and after a game was stopped, the board has no squares and the view has
// no size.
//
// Drawing: the squares and the settled tiles go into a back buffer, rebuilt when the board
// changes between turns (RebuildBackBuffer) and on Show and Relayout; a repaint copies from it
// and draws the few fresh tiles on top.
//
// Taps and drops go to the turn's rules (game/TurnEditor.h), which say where the tile goes; the
// view follows: it starts a drag, opens the joker letter box, or repaints. A drop the rules
// refuse returns the tile to the rack.

#include <QPixmap>

#include <utility>
#include <vector>

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"
#include "screen/ScreenParts.h"

namespace Tessarix {

class JokerLetterBox;

class FieldTable : public GuiPrimitives::WindowBase {
public:
    // The status bar and the exchange button bound the board's area from above and below.
    FieldTable(GuiPrimitives::Window* mainWindow, ScreenParts& parts,
               const GuiPrimitives::WindowBase& statusBar,
               const GuiPrimitives::WindowBase& exchangeButton);

    // Loads the pictures and creates the window as a child of the main window.
    void Create(QWidget* mainHandle);
    void SetJokerBox(JokerLetterBox* box) { jokerBox_ = box; }

    // The cell size in pixels for the current screen and board.
    int CellSize() const;
    // Where the board lies in the main window.
    QRect BoardRect() const;
    // The squares and settled tiles drawn anew; then a repaint.
    void RebuildBackBuffer();
    // The squares (row, column) of the last move, marked until the next one; rebuilds.
    void SetLastMove(std::vector<std::pair<int, int>> squares);
    const std::vector<std::pair<int, int>>& LastMove() const { return lastMove_; }
    // A tile being dragged goes back to the end of the rack.
    void CancelDrag();
    // The keyboard's cursor is drawn from now on, while the view takes input.
    void ShowCursor();
    // The squares of this turn's tiles in global coordinates; empty when there are none.
    QRect TurnTilesArea() const;

    // The joker letter box's answers for the square it was opened for.
    void JokerChosen(char16_t letter);
    void JokerCancelled();

    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    GuiPrimitives::Window* HitTest() override;
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void RemoveTile(int row, int column) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    QRect ComputePixelRect() const override;

private:
    // For the square whose joker waits for its letter; without a box the joker goes back.
    void OpenJokerBox();
    void DrawCursor(QPainter& painter) const;
    // The squares of this turn's tiles and (row, column), in global coordinates.
    QRect TurnArea(int row, int column) const;
    // The square under a point of the view; false outside the board.
    bool SquareAt(const QPoint& point, int& row, int& column) const;
    char16_t ShownLetter(int value) const;

    ScreenParts& parts_;
    const GuiPrimitives::WindowBase& statusBar_;
    const GuiPrimitives::WindowBase& exchangeButton_;
    GuiPrimitives::ImageStrip pictures_;
    QPixmap back_;
    std::vector<std::pair<int, int>> lastMove_;
    JokerLetterBox* jokerBox_ = nullptr;
    bool cursorShown_ = false;
};

}  // namespace Tessarix
