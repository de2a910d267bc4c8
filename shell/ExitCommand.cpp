#include "shell/ExitCommand.h"

#include "gui/Application.h"
#include "settings/Settings.h"

namespace Tessarix {

void ExitCommand::Execute() {
    Settings::Instance().SaveSettings();
    if (GuiPrimitives::Application* application = GuiPrimitives::Application::Current()) {
        application->Send(mainWindow_.GetHandle(), GuiPrimitives::Message::Destroy);
    }
}

}  // namespace Tessarix
