// Tessarix, the "Vellora" game window.

#include <QApplication>

#include <iostream>

#include "platform/Registry.h"
#include "settings/Settings.h"
#include "shell/CommandLine.h"
#include "shell/ControllerGameControl.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto code = Tessarix::HandleCommandLine(arguments, std::cout, std::cerr)) {
        return *code;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tessarix");
    QApplication::setOrganizationName("Quenvale");
    QApplication::setApplicationVersion(TESSARIX_VERSION);
    QApplication::setDesktopFileName("tessarix");
    Tessarix::Settings::SetRegistryReader(Tessarix::Platform::ReadInstallRegistry);
    Tessarix::ControllerGameControl game;
    return Tessarix::RunTessarix(game, Tessarix::SingleInstance::DefaultKey());
}
