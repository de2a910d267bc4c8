/*
 * Takes the program from its raw arguments to the running user interface. Command-line options
 * come first and may end the run with their own exit code; otherwise the QApplication is set up,
 * Settings gets the installation lookup, and RunTessarix takes over with a callback that makes the
 * game.
 */
#include "shell/ProgramMain.h"

#include <QApplication>

#include <iostream>
#include <memory>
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
    // Comes before the QApplication, so an option that yields a code ends the program without one.
    if (const auto code = HandleCommandLine(arguments, std::cout, std::cerr)) return *code;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tessarix");
    QApplication::setOrganizationName("Quenvale");
    QApplication::setApplicationVersion(TESSARIX_VERSION);
    QApplication::setDesktopFileName("tessarix");
    Settings::SetRegistryReader(LocateInstallation);
    // The game is made inside the start's failure handling: its settings may be missing.
    std::unique_ptr<ControllerGameControl> game;
    // The controller is owned by this function, and the callback returns only a reference. Being
    // declared after `application`, it is destroyed before it.
    const auto makeGame = [&game]() -> GameControl& {
        game = std::make_unique<ControllerGameControl>(Game::Instance());
        return *game;
    };
    return RunTessarix(makeGame, SingleInstance::DefaultKey(), shown);
}

}  // namespace Tessarix
