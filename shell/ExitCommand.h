#pragma once
// Exit (32810, also Ctrl+Q): the main window is destroyed: the window procedure stops a running
// game, saves the settings (telling the player when they cannot be written) and ends the message
// loop.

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
