#pragma once
// The settings sheet that "New game" opens.
//
// For now an interim sheet: a full-screen window over picture 141 that lists the settings the
// next game will be played with (the pending settings) and offers "Play" and "Cancel". "Play"
// starts a new game with those settings (a running game is stopped first); "Cancel" leaves
// everything as it was. The four-page sheet that edits the settings replaces it, keeping Open()
// and the two command identifiers of its buttons.

#include <QPointer>
#include <QPushButton>

#include "gui/FullScreenWindow.h"
#include "gui/ImageStrip.h"

namespace Tessarix {

class GameControl;

class SettingsDlg : public GuiPrimitives::FullScreenWindow {
public:
    static constexpr int kPlayButton = 197;
    static constexpr int kCancelButton = 222;

    SettingsDlg(GuiPrimitives::Window* mainWindow, GameControl& game);

    // Loads the picture (ECreateResource without it) and creates the window, hidden.
    void Create();
    // Shows the sheet over the main window, which is disabled until the sheet closes.
    void Open();

    GuiPrimitives::Window* FindByHandle(GuiPrimitives::WindowHandle handle) override;
    void Paint(QPainter& painter, const QRect& invalid) override;
    void HandleMessage(int code, GuiPrimitives::WParam wParam,
                       GuiPrimitives::LParam lParam) override;
    void Relayout() override;

    QPushButton* PlayButton() const { return play_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QPushButton* MakeButton(int command);
    void PlaceButtons();

    GameControl& game_;
    GuiPrimitives::ImageStrip picture_;
    QPointer<QPushButton> play_;
    QPointer<QPushButton> cancel_;
};

}  // namespace Tessarix
