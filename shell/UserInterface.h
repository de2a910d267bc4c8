#pragma once
// The whole user interface, built once at start-up in this order:
//
//   1. the settings are loaded and a table file is chosen (ERegMissing, ETableFile)
//   2. the device frame and the main window (the root of the window layer)
//   3. the background buffer
//   4. the game screen's drag window, exchange button and status bar
//   5. the menus: both language bars, the commands registered on them, the bar of the interface
//      language installed last
//   6. the settings sheet, the Done button, the winner board, the about window, the dictionary
//      editor, the rack, the exchange panel, the board view, the joker letter box, the word box
//   7. the on-screen keyboard, in the frame's keyboard slot
//   8. the side panel of the desktop layout, fed by the status bar and the scoresheet's record
//
// Every window is added to the main window right after its creation, so the order above is the
// order in which the window procedure asks them; the Done button's click handler is DoneCommand().
// The object lives for the whole run; destroying it takes every window down.

#include <memory>

#include "dialogs/AboutWindow.h"
#include "dialogs/DictionaryEditor.h"
#include "dialogs/EnterWordDlg.h"
#include "dialogs/SettingsDlg.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpWindow.h"
#include "screen/GameScreen.h"
#include "screen/GamesWindow.h"
#include "screen/HintWindow.h"
#include "screen/QtScreenLink.h"
#include "screen/ReplayWindow.h"
#include "screen/ReviewWindow.h"
#include "screen/ScoresheetWindow.h"
#include "screen/StatisticsWindow.h"
#include "screen/TileHooks.h"
#include "shell/AboutCommand.h"
#include "shell/DictionaryCommand.h"
#include "shell/DoneCommand.h"
#include "shell/ExitCommand.h"
#include "shell/ExportGameCommand.h"
#include "shell/GamesCommand.h"
#include "shell/HintCommand.h"
#include "shell/MainWindow.h"
#include "shell/MenuSet.h"
#include "shell/NewGameCommand.h"
#include "shell/OpenGameCommand.h"
#include "shell/ScoresheetCommand.h"
#include "shell/ShuffleCommand.h"
#include "shell/TakeBackCommand.h"

namespace GuiPrimitives {
class Application;
}

namespace Tessarix {

class DesktopPanel;
class GameControl;
class SoftKeyboard;

class UserInterface {
public:
    // Raises ERegMissing and ETableFile (step 1) and ECreateResource (a missing picture).
    static std::unique_ptr<UserInterface> Build(GuiPrimitives::Application& application,
                                                GameControl& game);
    ~UserInterface();
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    // The main window's Show() (every child shows or hides itself), and the frame on screen.
    void Show();

    // The parts of the interface: the start-up and its probe use the frame, the main window, the
    // game screen and the settings sheet; the others are handed out for the tests, which drive
    // the real windows.
    GuiPrimitives::DeviceFrame& Frame() { return *frame_; }
    MainWindow& Main() { return main_; }
    MenuSet& Menus() { return *menus_; }
    TileHooks& Hooks() { return hooks_; }
    GameScreen& Screen() { return screen_; }
    SettingsDlg& SettingsSheet() { return settingsSheet_; }
    AboutWindow& About() { return about_; }
    ScoresheetWindow& Scoresheet() { return scoresheet_; }
    HintWindow& Hints() { return hints_; }
    ReviewWindow& Review() { return review_; }
    GamesWindow& Games() { return games_; }
    ReplayWindow& Replay() { return replay_; }
    StatisticsWindow& Statistics() { return statistics_; }
    OpenGameCommand& OpenGame() { return openGame_; }
    ExportGameCommand& ExportGame() { return exportGame_; }
    DictionaryEditor& Editor() { return editor_; }
    EnterWordDlg& WordBox() { return wordBox_; }
    GuiPrimitives::HelpWindow& Help() { return help_; }
    SoftKeyboard& Keyboard() { return *keyboard_; }
    DesktopPanel& Panel() { return *panel_; }
    CommandHandler& DoneClick() { return done_; }

private:
    UserInterface(GuiPrimitives::Application& application, GameControl& game);

    GuiPrimitives::Application& application_;
    GameControl& game_;
    std::unique_ptr<GuiPrimitives::DeviceFrame> frame_;
    MainWindow main_;
    TileHooks hooks_;
    GameScreen screen_;
    std::unique_ptr<MenuSet> menus_;
    SettingsDlg settingsSheet_;
    AboutWindow about_;
    ScoresheetWindow scoresheet_;
    HintWindow hints_;
    ReviewWindow review_;
    ReplayWindow replay_;
    StatisticsWindow statistics_;
    GamesWindow games_;
    DictionaryEditor editor_;
    EnterWordDlg wordBox_;
    GuiPrimitives::HelpWindow help_;
    // Owned by the frame, in its keyboard slot.
    SoftKeyboard* keyboard_ = nullptr;
    // Owned by the frame, in its side panel's place (desktop layout).
    DesktopPanel* panel_ = nullptr;
    ExitCommand exit_;
    NewGameCommand newGame_;
    AboutCommand aboutCommand_;
    ScoresheetCommand scoresheetCommand_;
    DictionaryCommand dictionary_;
    DoneCommand done_;
    ShuffleCommand shuffle_;
    HintCommand hintCommand_;
    TakeBackCommand takeBack_;
    GamesCommand gamesCommand_;
    OpenGameCommand openGame_;
    ExportGameCommand exportGame_;
    // The screen link the game drives.
    std::unique_ptr<QtScreenLink> link_;
};

}  // namespace Tessarix
