/*
 * Runs the program from the single-copy check to the end of the event loop, and turns failures on
 * the way into message boxes. RunTessarix claims the instance key, then makes the Application, the
 * game and the user interface, clears leftover save files, shows the window, resumes the last game
 * and enters the loop. Later steps use the objects of earlier ones, so the order matters both here
 * and in reverse when they are destroyed.
 */
#include "shell/Startup.h"

#include "core/Exceptions.h"
#include "core/FileReplace.h"
#include "dialogs/GameControl.h"
#include "game/RecordRestore.h"
#include "gui/Application.h"
#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "shell/CommandIds.h"
#include "shell/FailureReport.h"
#include "shell/InterfaceText.h"
#include "shell/QuitSignals.h"
#include "shell/SingleInstance.h"
#include "shell/UserInterface.h"

namespace Tessarix {

using namespace GuiPrimitives;

namespace {

// A save cut off by a kill leaves its temporary file beside the player's file. Only the one
// running copy may clear them: no save of another copy can be under way.
void RemoveSaveLeftovers(const Settings& settings) {
    RemoveReplaceLeftovers(settings.SettingsPath());
    const std::string folder = settings.InstallFolder();
    // With no folder the joined name would be a relative path, looked up in the current directory.
    if (!folder.empty()) RemoveReplaceLeftovers(folder + kRecordFileName);
    for (const std::string language : {"english", "russian"}) {
        RemoveReplaceLeftovers(settings.UserWordsPathFor(language));
        // The word index's cache, beside its dictionary; megabytes each.
        if (!folder.empty()) RemoveReplaceLeftovers(folder + language + ".dic.index");
    }
}

// Has no parent window because the catch blocks call it after the user interface built in the try
// block has been destroyed.
void ShowFatal(const QString& text) {
    MessageBoxes::Show(nullptr, text, InterfaceText(Text::FatalError), BoxOk | BoxIconError);
}

}  // namespace

std::vector<Application::Accelerator> ProgramAccelerators() {
    return {{QKeyCombination(Qt::ControlModifier, Qt::Key_Q), Command::Exit},
            {QKeyCombination(Qt::ControlModifier, Qt::Key_R), Command::ShuffleRack},
            {QKeyCombination(Qt::ControlModifier, Qt::Key_H), Command::Hint},
            {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), Command::TakeBack}};
}

// For a game that already exists: the caller keeps ownership, and the maker just returns the
// reference.
int RunTessarix(GameControl& game, const QString& instanceKey, const ShownHook& shown) {
    return RunTessarix([&game]() -> GameControl& { return game; }, instanceKey, shown);
}

int RunTessarix(const GameMaker& makeGame, const QString& instanceKey, const ShownHook& shown) {
    try {
        SingleInstance instance(instanceKey);
        // A later copy leaves by this exception before an Application or a game is made, and the
        // EInit handler shows no box.
        if (!instance.BecomeFirstCopy()) throw EInit();

        Application application;
        application.SetFailureHandler([](const Exception& failure) { ReportUiFailure(failure); });
        application.SetAccelerators(ProgramAccelerators());
        // Made inside the try block, so a failure while making the game gets its box too.
        GameControl& game = makeGame();

        std::unique_ptr<UserInterface> ui = UserInterface::Build(application, game);
        RemoveSaveLeftovers(Settings::Instance());
        // showNormal brings back a minimised window, raise puts it above the others, and
        // activateWindow asks for the keyboard focus.
        instance.SetActivationHandler([frame = &ui->Frame()] {
            frame->showNormal();
            frame->raise();
            frame->activateWindow();
        });
        ui->Show();
        game.ResumeLastGame();
        // Declared after `ui` and `application`, which its callback uses, so it is destroyed first
        // and the old signal handlers are back before those two go. The callback sends the same
        // command that Ctrl+Q stands for.
        const QuitSignals quitSignals([&application, &ui] {
            application.Send(ui->Main().GetHandle(), Message::Command, Command::Exit);
        });
        // Called before the event loop starts, so a hook that needs events delivered has to
        // schedule its work or process them itself.
        if (shown) shown(*ui);
        application.Run();
    } catch (const EInit&) {
        // The running copy has been brought to the front.
    } catch (const ERegMissing&) {
        ShowFatal(QString::fromLatin1(kNotInstalledText));
    } catch (const ETableFile&) {
        ShowFatal(InterfaceText(Text::NoTableFiles));
    } catch (const Exception& failure) {
        // Handlers are tried from the top, so this general one must stay below the specific ones
        // or their own texts would be lost.
        ShowFatal(Wide(failure.Message()));
    } catch (const std::exception& failure) {
        ShowFatal(QString::fromLocal8Bit(failure.what()));
    }
    // The catch blocks also end up here, so a reported failure and a hand-over to the running copy
    // both return 0.
    return 0;
}

}  // namespace Tessarix
