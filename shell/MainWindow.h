#pragma once
// The main window: the game screen's background (picture 193, the title 225 over its middle, as
// the background buffer lays them out without distortion) covering the device's work area,
// and the root of the window layer. Every other window is added to it as a child (not owned), in
// the order of the user-interface construction; the window procedure finds the receiver of a
// message by asking it (HitTest, FindByHandle), so the order of the children is the order in
// which they are asked.
//
// For the game it provides the screen link's DisableInput and EnableInput (forwarded to every
// child) and owns the game's message boxes (ShowMessage).

#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "gui/ImageStrip.h"
#include "gui/WindowBase.h"

namespace Tessarix {

class MainWindow : public GuiPrimitives::WindowBase {
public:
    MainWindow();
    ~MainWindow() override;

    // Makes itself the root, gives its strip to the background buffer and creates its widget in
    // the work area of the current device frame. Raises ECreateResource without picture 193.
    void CreateOnFrame();

    // What happens to a dragged tile that no child takes (the game screen sets it).
    void SetUnclaimedDropHandler(std::function<void()> handler);
    // The help topic of F1 here (the game screen sets it); the help's contents without it.
    void SetHelpTopic(std::function<std::string()> topic);
    const std::vector<GuiPrimitives::Window*>& Children() const { return children_; }

    // A message box owned by the main window, from any thread (MessageBoxes::ShowAndWait).
    int ShowMessage(const QString& text, const QString& caption, unsigned style);

    void Show() override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    GuiPrimitives::Window* HitTest() override;
    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void AddChild(GuiPrimitives::Window* child) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;
    void Capture(bool on) override;
    void MoveTo(int x, int y, int width, int height) override;
    bool Drop(GuiPrimitives::WindowHandle dragWindow) override;
    void DisableInput() override;
    void EnableInput() override;

protected:
    QRect ComputePixelRect() const override;

private:
    GuiPrimitives::ImageStrip background_;
    std::vector<GuiPrimitives::Window*> children_;
    std::function<void()> unclaimedDrop_;
    std::function<std::string()> helpTopic_;
    QPointer<QWidget> previousCapture_;
};

}  // namespace Tessarix
