#include "shell/ExitCommand.h"

#include "gui/Application.h"
#include "settings/Settings.h"

namespace Tessarix {

void ExitCommand::Execute() {
    // The main window's end saves the settings, and says so once when they cannot be written.
    if (GuiPrimitives::Application* application = GuiPrimitives::Application::Current()) {
        application->Send(mainWindow_.GetHandle(), GuiPrimitives::Message::Destroy);
    } else {
        Settings::Instance().SaveSettings();
    }
}

}  // namespace Tessarix
