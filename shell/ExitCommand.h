#pragma once
// Exit (32810, also Ctrl+Q): saves the settings, then the main window is destroyed: the window
// procedure stops a running game, saves the settings once more and ends the message loop.

#include "gui/Window.h"
#include "screen/CommandHandler.h"

namespace Tessarix {

class ExitCommand : public CommandHandler {
public:
    explicit ExitCommand(GuiPrimitives::Window& mainWindow) : mainWindow_(mainWindow) {}
    void Execute() override;

private:
    GuiPrimitives::Window& mainWindow_;
};

}  // namespace Tessarix
