#include "shell/ProgramMain.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "settings/Settings.h"
#include "shell/CommandLine.h"
#include "shell/ControllerGameControl.h"
#include "shell/Installation.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"

namespace Tessarix {

int ProgramMain(int argc, char** argv, const ShownHook& shown) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto code = HandleCommandLine(arguments, std::cout, std::cerr)) return *code;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tessarix");
    QApplication::setOrganizationName("Quenvale");
    QApplication::setApplicationVersion(TESSARIX_VERSION);
    QApplication::setDesktopFileName("tessarix");
    Settings::SetRegistryReader(LocateInstallation);
    ControllerGameControl game(Game::Instance());
    return RunTessarix(game, SingleInstance::DefaultKey(), shown);
}

}  // namespace Tessarix
