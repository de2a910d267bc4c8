#pragma once
// The common fields of a window and the usual answer to every Window operation. A concrete
// window derives from it, overrides what it does differently and calls Create() once:
//
//   class StatusBar : public WindowBase {
//   public:
//       explicit StatusBar(Window* main)
//           : WindowBase(main, "StaBar", "", QRect(0, 0, 480, 30)) {}
//       void Paint(QPainter& painter, const QRect& invalid) override { ... }
//   };
//   statusBar.Create(main.GetHandle());   // a child widget of the main window
//   main.AddChild(&statusBar);
//
// Geometry: the design rectangle is on the 480 x 540 canvas; PixelRect() is derived from it by
// ComputePixelRect() (override it for centred or fitted windows) at creation and on Relayout().
//
// Usual answers: Show() shows the widget; Paint() draws nothing; HitTest() is StylusOver();
// FindByHandle() compares the handle; HandleMessage(), RemoveTile(), MoveTo(), DisableInput()
// and EnableInput() do nothing; AddChild() keeps nothing; Drop() refuses; Relayout() moves and
// resizes to ComputePixelRect(); Capture() and Reserved() raise EUnimplemented.

#include <QPointer>
#include <QRect>
#include <QString>

#include "gui/Window.h"
#include "gui/WindowWidget.h"

namespace GuiPrimitives {

class WindowBase : public Window {
public:
    WindowBase(Window* parent, QString className, QString windowName, QRect designRect);
    ~WindowBase() override;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // Creates the handle as a child widget of `parentWidget` (null: a top-level widget) at
    // ComputePixelRect(), then sends Create through the window procedure.
    void Create(QWidget* parentWidget);

    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    Window* HitTest() override;
    Window* FindByHandle(WindowHandle handle) override;
    void AddChild(Window* child) override;
    void RemoveTile(int a, int b) override;
    void HandleMessage(int code, WParam wParam, LParam lParam) override;
    WindowHandle GetHandle() const override;
    void Relayout() override;
    void Capture(bool on) override;
    void Reserved() override;
    void MoveTo(int x, int y, int width, int height) override;
    bool Drop(WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

    Window* Parent() const { return parent_; }
    // In the parent widget's coordinates.
    const QRect& PixelRect() const { return pixelRect_; }
    // On the 480 x 540 design canvas.
    const QRect& DesignRect() const { return designRect_; }
    // Schedules a repaint of the whole window.
    void Invalidate();

    // True when the stylus position of the current message lies inside the client rectangle of
    // `handle` (bounds included on all four sides) and the widget is visible and enabled: a
    // hidden window, or one disabled while a full-screen window covers it or while the game
    // waits, takes no stylus input. Raises EGetClientRect for a window without a handle.
    static bool StylusOver(WindowHandle handle);
    // The stylus position of the current message in `handle`'s coordinates.
    static QPoint StylusPosition(WindowHandle handle);

protected:
    // The pixel rectangle for the current screen; by default the design rectangle scaled.
    virtual QRect ComputePixelRect() const;

private:
    Window* parent_;
    QString className_;
    QString windowName_;
    QRect designRect_;
    QRect pixelRect_;
    QPointer<WindowWidget> handle_;
};

}  // namespace GuiPrimitives
