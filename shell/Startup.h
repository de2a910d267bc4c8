#pragma once
// The program's start, in this order:
//
//   1. one running copy: a copy that finds another running brings it to the front and ends
//      (EInit, nothing shown)
//   2. the Application with ReportUiFailure as its failure handler and the accelerator table
//      (Ctrl+Q: Exit)
//   3. the user interface (the settings are loaded first), shown; temporary files that a save
//      cut off by a kill left beside settings.ini and the word lists are removed
//   4. the hook `shown`, when given (the start-up probe, the end-to-end tests)
//   5. the message loop, until the main window is destroyed; SIGINT, SIGTERM and SIGHUP end it
//      as Exit does (QuitSignals.h)
//
// Every failure up to the message loop ends the program after a box without owner, captioned
// "Fatal error" (text 50029):
//
//   ERegMissing     "Application is not correct installed. Please, reinstall application and
//                   try again." (always English)
//   ETableFile      text 50040 "Can't find table files."
//   other Exception its message
//
// Returns 0 in every case. Needs the QApplication.

#include <QString>

#include <functional>
#include <vector>

#include "gui/Application.h"

namespace Tessarix {

class GameControl;
class UserInterface;

// Called once, with the main window shown and before the message loop runs.
using ShownHook = std::function<void(UserInterface&)>;

constexpr const char* kNotInstalledText =
    "Application is not correct installed. Please, reinstall application and try again.";

// `instanceKey`: the single-instance socket (SingleInstance::DefaultKey() for the program).
int RunTessarix(GameControl& game, const QString& instanceKey, const ShownHook& shown = {});
// The same with the game made inside the start's failure handling: making it loads the
// settings, which throw when the program is not installed.
using GameMaker = std::function<GameControl&()>;
int RunTessarix(const GameMaker& makeGame, const QString& instanceKey, const ShownHook& shown = {});

// The accelerator table: Ctrl+Q is Exit.
std::vector<GuiPrimitives::Application::Accelerator> ProgramAccelerators();

}  // namespace Tessarix
