#include "shell/UserInterface.h"

#include "dialogs/GameControl.h"
#include "dialogs/SaveFailure.h"
#include "dialogs/SoftKeyboard.h"
#include "gui/Application.h"
#include "gui/BackgroundBuffer.h"
#include "gui/HelpLauncher.h"
#include "gui/MessageBoxes.h"
#include "screen/DesktopPanel.h"
#include "screen/StaBar.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/InstalledReview.h"
#include "shell/InstanceInfo.h"
#include "shell/ProgramIcon.h"
#include "shell/SystemTexts.h"
#include "shell/WindowPlacement.h"

namespace Tessarix {

using namespace GuiPrimitives;

std::unique_ptr<UserInterface> UserInterface::Build(Application& application, GameControl& game) {
    Settings& settings = Settings::Instance();
    TextTable::Instance().SetLanguage(settings.InterfaceLanguage());
    UseSystemTexts(settings.InterfaceLanguage());
    settings.EnsureTableSelected();
    return std::unique_ptr<UserInterface>(new UserInterface(application, game));
}

UserInterface::UserInterface(Application& application, GameControl& game)
    : application_(application),
      game_(game),
      frame_(std::make_unique<DeviceFrame>(InstanceInfo::Instance().title)),
      screen_(main_, application, game),
      settingsSheet_(&main_, game),
      about_(&main_),
      scoresheet_(&main_),
      hints_(&main_),
      review_(&main_),
      replay_(&main_),
      statistics_(&main_),
      games_(&main_, replay_, statistics_),
      editor_(&main_),
      wordBox_(editor_),
      help_(&main_),
      exit_(main_),
      newGame_(hooks_, settingsSheet_),
      aboutCommand_(hooks_, about_),
      scoresheetCommand_(hooks_, scoresheet_),
      dictionary_(hooks_, editor_),
      done_(hooks_, game, main_),
      shuffle_(hooks_, game),
      hintCommand_(hooks_, game, main_, screen_, hints_),
      takeBack_(hooks_, game, main_),
      gamesCommand_(hooks_, games_),
      openGame_(hooks_, main_, replay_, review_),
      exportGame_(hooks_, main_, scoresheet_) {
    // Closing the main window ends a running game and keeps the settings; a player whose
    // settings cannot be written is told which file and why before the program ends.
    application_.SetRoute(Message::Destroy, [this, &game](WindowHandle, WParam, LParam) {
        MessageBoxes::CancelWaiting();
        if (game.IsRunning()) game.StopGame();
        const Settings& settings = Settings::Instance();
        if (const std::error_code error = settings.SaveSettings()) {
            ShowSaveFailure(nullptr, settings.SettingsPath(), error);
        }
        SaveWindowPlacement(*frame_, settings.ConfigFolder());
    });

    main_.CreateOnFrame();
    frame_->setWindowIcon(ProgramIcon());
    BackgroundBuffer::Instance().Rebuild();
    main_.SetUnclaimedDropHandler([this] {
        if (hooks_.returnUnclaimedTile) hooks_.returnUnclaimedTile();
    });
    // Once a game is on the screen, F1 there is about the game screen.
    main_.SetHelpTopic([this]() -> std::string {
        return screen_.StatusBar().GameShown() ? HelpAnchor::GameScreen : HelpAnchor::MainContents;
    });

    screen_.CreateTopWindows();
    screen_.FillHooks(hooks_);

    menus_ = std::make_unique<MenuSet>(main_, application_);
    menus_->Register(Command::Exit, &exit_);
    menus_->Register(Command::NewGame, &newGame_);
    menus_->Register(Command::About, &aboutCommand_);
    menus_->Register(Command::Scoresheet, &scoresheetCommand_);
    menus_->Register(Command::ShuffleRack, &shuffle_);
    menus_->Register(Command::TakeBack, &takeBack_);
    menus_->Register(Command::Dictionary, &dictionary_);
    menus_->Register(Command::Hint, &hintCommand_);
    menus_->Register(Command::Games, &gamesCommand_);
    menus_->Register(Command::OpenGame, &openGame_);
    menus_->Register(Command::ExportGame, &exportGame_);
    menus_->Install();

    settingsSheet_.Create();
    main_.AddChild(&settingsSheet_);
    screen_.CreateDoneAndWinner(&done_);
    about_.Create();
    main_.AddChild(&about_);
    scoresheet_.Create();
    main_.AddChild(&scoresheet_);
    hints_.Create();
    main_.AddChild(&hints_);
    review_.Create();
    main_.AddChild(&review_);
    games_.Create();
    main_.AddChild(&games_);
    replay_.Create();
    main_.AddChild(&replay_);
    statistics_.Create();
    main_.AddChild(&statistics_);
    editor_.Create();
    main_.AddChild(&editor_);
    screen_.CreateTileWindows();
    wordBox_.Create();
    main_.AddChild(&wordBox_);
    editor_.SetWordBox(&wordBox_);
    // A game running under the editor takes the words kept; the move laid so far is judged
    // again.
    editor_.SetSavedHandler([this] {
        game_.UserWordsChanged();
        screen_.ShowTurnInfo();
    });
    help_.Create();
    main_.AddChild(&help_);
    keyboard_ = new SoftKeyboard(frame_.get());
    frame_->SetKeyboard(keyboard_);
    frame_->SetKeyboardOnDesktop(Settings::Instance().ScreenKeyboard());

    panel_ = new DesktopPanel(frame_.get());
    panel_->SetStatusSource([this] {
        const StaBar& bar = screen_.StatusBar();
        return DesktopPanel::Status{bar.LeftCaption(), bar.RightCaption(), bar.GameShown(),
                                    bar.TurnFlag(), bar.BagCount()};
    });
    screen_.StatusBar().SetChangedHandler([this] { panel_->ShowStatus(); });
    scoresheet_.SetRecordListener([this](const GameRecord& record, const std::vector<int>& unseen) {
        panel_->ShowRecord(record, unseen);
    });
    frame_->SetSidePanel(panel_);
    // Beside the board in a wide window: the board stays in sight.
    hints_.SetBesideBoard(true);
    review_.SetBesideBoard(true);

    link_ = std::make_unique<QtScreenLink>(screen_, main_, game_);
    // A game that could not start for a missing or damaged file: the player chooses again.
    link_->SetSettingsOpener([this] { newGame_.Execute(); });
    link_->SetScoresheet(&scoresheet_);
    // From the winner board the scoresheet opens over it, and the board comes back after.
    screen_.Winner().SetScoresheetAction(
        [this] { scoresheet_.OpenSheet([this] { screen_.Winner().ShowResults(); }); });
    // The review of the game the scoresheet holds, over the winner board or the sheet.
    screen_.Winner().SetReviewAction([this] {
        review_.OpenReview(scoresheet_.Record(), InstalledReview(),
                           [this] { screen_.Winner().ShowResults(); });
    });
    scoresheet_.SetReviewAction([this](std::function<void()> back) {
        review_.OpenReview(scoresheet_.Record(), InstalledReview(), std::move(back));
    });
    // The review and the export of a game of ours, from its replay.
    replay_.SetReviewAction([this](const GameRecord& record, std::function<void()> back) {
        review_.OpenReview(record, InstalledReview(), std::move(back));
    });
    replay_.SetExportAction([this](const GameRecord& record) { exportGame_.Export(record); });
    game_.BindScreen(link_.get());
}

UserInterface::~UserInterface() {
    // A game still running ends first: its thread must not call a screen that is going away.
    game_.BindScreen(nullptr);
    application_.SetRoute(Message::Destroy, nullptr);
    application_.SetRoot(nullptr);
    application_.SetActiveMenu(nullptr);
}

void UserInterface::Show() {
    try {
        RestoreWindowPlacement(*frame_, Settings::Instance().ConfigFolder());
    } catch (const Exception&) {
        // No installation folder: the frame keeps its default size.
    }
    main_.Show();
    frame_->show();
}

}  // namespace Tessarix
