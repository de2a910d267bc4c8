#pragma once
// The drag window: the one floating tile that carries a tile while the stylus moves it between
// the rack, the exchange panel and the board view.
//
//   giver:   the turn's rules put the tile into the hand; move the drag window over the
//            tile's place, show it, pass it the stylus-down  -> the picture is built, dragging
//   stylus moves                                         -> the game screen centres it under
//                                                           the stylus (CentreOn)
//   stylus up                                            -> DropMessage to its own handle: the
//                                                           main window offers the tile to its
//                                                           children, else back to the rack
//   taker:   the turn's rules take the tile from the hand; Hide()
//
// The tile it shows is the hand of the turn's rules (game/TurnEditor.h); a joker shows "*".

#include <QPixmap>

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"

namespace Tessarix {

class TurnEditor;

class DragObject : public GuiPrimitives::WindowBase {
public:
    DragObject(GuiPrimitives::Window* mainWindow, const TurnEditor& turn);

    // Loads the tile face and creates the window (hidden until a tile is picked up).
    void Create(QWidget* mainHandle);

    void Hide();
    // Shows the window on top of its siblings.
    void ShowOnTop();
    // Moves the window so that its centre lies under the global point.
    void CentreOn(const QPoint& global);

    bool IsDragging() const { return dragging_; }
    bool IsCarrying() const;

    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    // The tile keeps its place and takes the tile size of the new screen.
    void Relayout() override;
    void MoveTo(int x, int y, int width, int height) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    QRect ComputePixelRect() const override;

private:
    void BuildPicture();

    GuiPrimitives::ImageStrip face_;
    const TurnEditor& turn_;
    bool dragging_ = false;
    QPixmap picture_;
};

}  // namespace Tessarix
