#pragma once
// The drag window: the one floating tile that carries a tile while the stylus moves it between
// the rack, the exchange panel and the board view.
//
//   giver:   StartDrag(token, a, this, b); move the drag window over the tile's place, show it,
//            pass it the stylus-down                     -> the picture is built, dragging
//   stylus moves                                         -> the game screen centres it under
//                                                           the stylus (CentreOn)
//   stylus up                                            -> DropMessage to its own handle: the
//                                                           main window offers the tile to its
//                                                           children, else back to the rack
//   taker:   TakeToken() (the shown letter becomes 0) and Hide()
//
// A joker is carried showing "*"; the picked token keeps the letter it stood for, so a joker
// dropped back on its own board square keeps its letter.

#include <QPixmap>

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"
#include "screen/TileToken.h"

namespace Tessarix {

class DragObject : public GuiPrimitives::WindowBase {
public:
    explicit DragObject(GuiPrimitives::Window* mainWindow);

    // Loads the tile face and creates the window (hidden until a tile is picked up).
    void Create(QWidget* mainHandle);

    // Stores the token as shown and as picked, and where it came from; a joker shows "*".
    void StartDrag(TileToken token, int a, GuiPrimitives::Window* source, int b);
    // The shown token; its letter becomes 0 here.
    TileToken TakeToken();
    void Hide();
    // Shows the window on top of its siblings.
    void ShowOnTop();
    // Moves the window so that its centre lies under the global point.
    void CentreOn(const QPoint& global);

    const TileToken& Shown() const { return shown_; }
    const TileToken& Picked() const { return picked_; }
    GuiPrimitives::Window* Source() const { return source_; }
    int SourceA() const { return sourceA_; }
    int SourceB() const { return sourceB_; }
    bool IsDragging() const { return dragging_; }
    bool IsCarrying() const { return shown_.IsTile(); }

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
    TileToken shown_;
    TileToken picked_;
    GuiPrimitives::Window* source_ = nullptr;
    int sourceA_ = 0;
    int sourceB_ = 0;
    bool dragging_ = false;
    QPixmap picture_;
};

}  // namespace Tessarix
