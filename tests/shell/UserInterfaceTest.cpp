// The main window, the two menu bars and their commands, driven as a player would.

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "ShellFixture.h"
#include "gui/BackgroundBuffer.h"
#include "gui/DeviceFrame.h"
#include "gui/TitleStrip.h"
#include "screen/ReviewWindow.h"
#include "screen/StaBar.h"
#include "screen/WinnerBoard.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/FailureReport.h"
#include "shell/InterfaceText.h"
#include "shell/Startup.h"
#include "shell/UserInterface.h"
#include "shell/WindowPlacement.h"
#include "support/ChildWithDeadline.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReviewedGame.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

using TestSupport::FindAction;

// Fixture that builds the whole interface over a temporary install folder and the fake game, whose
// `calls` list records what the interface asked for and in what order. No interface exists until a
// test calls Start, so a test can pick the language or prepare files first. A test that starts
// more than once in its body drops `ui` and then the Settings instance between the rounds, so that
// the next Start reads its settings afresh.
class UserInterfaceTest : public TestSupport::ShellFixture {
protected:
    // Installs the files before Build, and sets the failure handler before it too, so a failure
    // reported to the application while the windows are built or shown already lands in
    // `failures`.
    void Start(const std::string& interfaceLanguage = "english") {
        Install(interfaceLanguage);
        application.SetAccelerators(ProgramAccelerators());
        application.SetFailureHandler(
            [this](const Exception& failure) { failures.push_back(failure.Message()); });
        // The new interface is built before the assignment destroys an old one, so a test that
        // starts again must reset `ui` itself or two interfaces exist at the same time.
        ui = UserInterface::Build(application, game);
        ui->Show();
        // These two hooks write into the same list as the fake game, so one comparison of
        // `game.calls` checks both that they ran and where they came among the game's own calls.
        ui->Hooks().cancelDrag = [this] { game.calls.push_back("cancelDrag"); };
        ui->Hooks().clearSelection = [this] { game.calls.push_back("clearSelection"); };
    }
    // Compares window handles, as the frame knows its bar by handle alone. Whatever is not the
    // English bar counts as the Russian one. The answer changes after a language switch, so
    // callers ask again instead of keeping the reference.
    MenuBar& VisibleBar() {
        MenuBar& english = ui->Menus().English();
        return ui->Frame().VisibleMenuBar() == english.GetHandle() ? english
                                                                   : ui->Menus().Russian();
    }
    // Chooses a menu item of the visible bar, as a click on it would.
    void Choose(int command) {
        MenuBarView* view = VisibleBar().View();
        QList<QAction*> actions;
        for (QMenu* menu : view->Menus())
            actions += menu->actions();
        QAction* action = FindAction(actions, command);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so after
        // a missing item its own checks fail as well.
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    // Opens the visible bar's Options menu with a click on its button.
    QMenu* OpenOptions() {
        MenuBarView* view = VisibleBar().View();
        QTest::mouseClick(view->Button(1), Qt::LeftButton);
        return view->Menus().at(1);
    }
    std::string SettingsFile() const { return install.Read("settings.ini"); }

    Application application;
    // Declared after `application`, so it is destroyed before it; the windows were built against
    // that application and must not outlive it.
    std::unique_ptr<UserInterface> ui;
    // Messages of the exceptions the application handed to the handler set in Start. Nothing fails
    // by itself when one arrives: a test that cares must check that the list is empty.
    std::vector<std::string> failures;
};

TEST_F(UserInterfaceTest, TheBarOfTheInterfaceLanguageIsActiveVisibleAndAskedLast) {
    for (const std::string language : {"english", "russian"}) {
        Start(language);
        MenuBar& own = language == "english" ? ui->Menus().English() : ui->Menus().Russian();
        MenuBar& other = language == "english" ? ui->Menus().Russian() : ui->Menus().English();
        EXPECT_EQ(application.ActiveMenu(), &own) << language;
        EXPECT_EQ(ui->Frame().VisibleMenuBar(), own.GetHandle()) << language;
        GameScreen& screen = ui->Screen();
        // The order matters here, not just the set. The two bars are the one pair that depends on
        // the language: with English in force the Russian bar stands before the English one, with
        // Russian the other way round, and all other windows keep their places.
        const std::vector<Window*> expected = {&screen.Drag(),
                                               &screen.ExchangeButton(),
                                               &screen.StatusBar(),
                                               &other,
                                               &own,
                                               &ui->SettingsSheet(),
                                               &screen.DoneButton(),
                                               &screen.Winner(),
                                               &ui->About(),
                                               &ui->Scoresheet(),
                                               &ui->Hints(),
                                               &ui->Review(),
                                               &ui->Games(),
                                               &ui->Replay(),
                                               &ui->Statistics(),
                                               &ui->Editor(),
                                               &screen.Rack(),
                                               &screen.ExchangePanel(),
                                               &screen.BoardView(),
                                               &screen.JokerBox(),
                                               &ui->WordBox(),
                                               &ui->Help()};
        EXPECT_EQ(ui->Main().Children(), expected) << language;
        // The windows go before the settings instance, and the table goes last, so the next round
        // installs into the same folder and reads the other language from a new settings file.
        ui.reset();
        Settings::DestroyInstance();
        std::filesystem::remove(install.Path() / "Classic.tbl");
    }
}

TEST_F(UserInterfaceTest, TheMenusCarryTheirTextsInBothLanguages) {
    Start();
    // Joins the button titles first, then the entries of each menu in order, with the items of a
    // submenu right after the entry that holds them. An action without text, such as a separator,
    // adds an empty string, which shows as "||" in the expected value.
    const auto labels = [](MenuBar& bar) {
        QStringList texts;
        for (int i = 0; i < bar.View()->ButtonCount(); ++i)
            texts << bar.View()->Button(i)->text();
        for (QMenu* menu : bar.View()->Menus()) {
            for (QAction* action : menu->actions()) {
                texts << action->text();
                if (action->menu()) {
                    for (QAction* item : action->menu()->actions())
                        texts << item->text();
                }
            }
        }
        return texts.join("|");
    };
    EXPECT_EQ(labels(ui->Menus().English()),
              "Game \u25B4|Options \u25B4|About|New game|Scoresheet|Shuffle "
              "rack|Hint|Take back||Games...|Open…|Export…||Exit|Dictionary|Language|"
              "English|"
              "Russian");
    // The interface language is still English here, so this shows that the Russian bar carries its
    // own texts whatever language is in force. "English" reads the same in both bars, while
    // "Russian" becomes "Русский".
    ui->Menus().Russian().Show();
    EXPECT_EQ(labels(ui->Menus().Russian()),
              "Игра \u25B4|Настройки \u25B4|О программе|Новая игра|Протокол игры|Перемешать "
              "фишки|Подсказка|Вернуть ход||Партии...|Открыть…|Экспорт…||"
              "Выход|"
              "Словарь|Язык|"
              "English|"
              "Русский");
}

TEST_F(UserInterfaceTest, ChoosingALanguageSwitchesTextsBarAndTheCheckedItem) {
    Start("english");
    MenuBar& russianBar = ui->Menus().Russian();
    // A game begun in English: the computer's default name follows the switch.
    ui->Screen().StatusBar().SetCaptions("Ann : 3", "computer2 : 14");
    Choose(Command::Russian);

    EXPECT_EQ(TextTable::Instance().Language(), "russian");
    // A name the player typed stays as it is; in the other caption the default name is translated,
    // with its number 2 and the score 14 kept.
    EXPECT_EQ(ui->Screen().StatusBar().LeftCaption(), "Ann : 3");
    EXPECT_EQ(ui->Screen().StatusBar().RightCaption(), "компьютер2 : 14");
    EXPECT_EQ(Settings::Instance().InterfaceLanguage(), LanguageKind::Russian);
    EXPECT_EQ(InterfaceText(Text::Warning), "Предупреждение");
    EXPECT_EQ(ui->Frame().VisibleMenuBar(), russianBar.GetHandle());
    // The check marks are read with the menu opened by a click, as a player would see them, and
    // from the bar that became visible through the switch.
    QMenu* options = OpenOptions();
    EXPECT_TRUE(FindAction(options->actions(), Command::Russian)->isChecked());
    EXPECT_FALSE(FindAction(options->actions(), Command::English)->isChecked());
    options->close();

    // Choose looks up the visible bar again, so the way back goes through the Russian bar's own
    // item and tests the command from both bars.
    Choose(Command::English);
    EXPECT_EQ(TextTable::Instance().Language(), "english");
    EXPECT_EQ(ui->Frame().VisibleMenuBar(), ui->Menus().English().GetHandle());
    options = OpenOptions();
    EXPECT_TRUE(FindAction(options->actions(), Command::English)->isChecked());
    EXPECT_FALSE(FindAction(options->actions(), Command::Russian)->isChecked());
}

// Down to the narrowest window, every menu title is whole, in both languages.
TEST_F(UserInterfaceTest, NoMenuTitleIsCutOnANarrowWindow) {
    Start("english");
    // Both languages run in one interface, switched by command, so the bar is also measured after
    // a switch and not just after a start. The trace shows the language as its command number.
    for (const int language : {Command::English, Command::Russian}) {
        Choose(language);
        for (const int width : {480, 360, ui->Frame().minimumWidth()}) {
            SCOPED_TRACE(::testing::Message() << language << " at " << width);
            ui->Frame().resize(width, 640);
            MenuBarView* view = VisibleBar().View();
            // A resize may leave the layout to a later posted event. Activating it here places the
            // buttons at once; without that the widths below could belong to the previous size.
            view->layout()->activate();
            int used = 0;
            for (int i = 0; i < 3; ++i) {
                QToolButton* button = view->Button(i);
                // A title is whole when its button is at least as wide as its size hint. That
                // alone could hold with buttons running out of the bar, so their widths are also
                // added up and compared with the bar's.
                EXPECT_GE(button->width(), button->sizeHint().width()) << i;
                used += button->width();
            }
            EXPECT_LE(used, view->width());
        }
    }
}

TEST_F(UserInterfaceTest, ChoosingTheLanguageInForceChangesNothing) {
    Start("russian");
    Choose(Command::Russian);
    EXPECT_EQ(Settings::Instance().InterfaceLanguage(), LanguageKind::Russian);
    EXPECT_EQ(ui->Frame().VisibleMenuBar(), ui->Menus().Russian().GetHandle());
    // Start records cancelDrag and clearSelection too, so an empty list means that choosing the
    // current language does not even break off a tile move or a selection.
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(UserInterfaceTest, ExitAndCtrlQStopTheGameAndSaveTheSettings) {
    for (const bool byKeys : {false, true}) {
        Start();
        game.running = true;
        game.calls.clear();
        // The installed file says English. Changing the setting in memory alone makes
        // "InterfaceLanguage=russian" in the file proof that the exit wrote it.
        Settings::Instance().SetInterfaceLanguage(LanguageKind::Russian);
        if (byKeys) {
            QTest::keyClick(ui->Main().GetHandle(), Qt::Key_Q, Qt::ControlModifier);
        } else {
            Choose(Command::Exit);
        }
        EXPECT_NE(SettingsFile().find("InterfaceLanguage=russian\n"), std::string::npos);
        EXPECT_NE(SettingsFile().find("Table=Classic.tbl\n"), std::string::npos);
        // The list was cleared after Start, so this requires exactly one StopGame and nothing
        // else, whether the exit came from the key combination or the menu.
        EXPECT_EQ(game.calls, std::vector<std::string>{"StopGame"}) << byKeys;
        ui.reset();
        Settings::DestroyInstance();
        std::filesystem::remove(install.Path() / "Classic.tbl");
    }
}

TEST_F(UserInterfaceTest, SettingsThatCannotBeSavedAtExitAreNamedOnceAndLeftAsTheyWere) {
    struct Case {
        const char* what;
        // The fault is made and lifted inside this function: its guard object lives until the
        // function returns. The checks and the clean-up after it then work on a normal folder
        // again.
        std::function<void()> exitUnderFault;
        QString reason;
    } cases[] = {
        {"a read-only folder",
         [this] {
             const TestSupport::ReadOnlyFolder readOnly(install.Path());
             ASSERT_TRUE(readOnly.Active());
             Choose(Command::Exit);
         },
         "Permission denied"},
        {"a full disk",
         [this] {
             // Sixteen bytes are too few for any complete save: the line
             // "InterfaceLanguage=russian" with its line break already takes 26. The write
             // therefore breaks off partway, which is the case where a careless save would leave a
             // cut file.
             const TestSupport::FileSizeLimit fullDisk(16);
             ASSERT_TRUE(fullDisk.Active());
             Choose(Command::Exit);
         },
         "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        // Makes the settings in memory differ from the file, so that an unchanged file afterwards
        // means the old contents survived and not that the same text was written again.
        Settings::Instance().SetInterfaceLanguage(LanguageKind::Russian);
        const std::string before = SettingsFile();
        boxes.shown.clear();

        c.exitUnderFault();
        EXPECT_EQ(SettingsFile(), before);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().text,
                  "Can't save the file " + QString::fromStdString(install.File("settings.ini")) +
                      ": " + c.reason + ".");
        // Counts the folder's entries: a temporary file left by the failed save would make three.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(install.Path()),
                                std::filesystem::directory_iterator()),
                  2)
            << "settings.ini and the table alone";
        ui.reset();
        Settings::DestroyInstance();
        std::filesystem::remove(install.Path() / "Classic.tbl");
    }
}

// My dictionary opens at once, over a running game too, which goes on: its OK hands the words
// to the game, its Cancel nothing.
TEST_F(UserInterfaceTest, DictionaryOpensOverARunningGameWhichGoesOn) {
    // `calls` is the exact list expected for one opening and closing. The first two entries come
    // from the hooks, and UserWordsChanged is added only when the editor is left with OK.
    struct Case {
        bool running;
        bool ok;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, true, {"cancelDrag", "clearSelection", "UserWordsChanged"}},
        {true, true, {"cancelDrag", "clearSelection", "UserWordsChanged"}},
        {true, false, {"cancelDrag", "clearSelection"}},
    };
    // One interface serves all three cases, so the recorded calls and boxes are cleared in each
    // round and every case also shows that the editor opens again after the last closing.
    Start();
    for (const Case& c : cases) {
        game.running = c.running;
        game.calls.clear();
        boxes.shown.clear();
        Choose(Command::Dictionary);
        // No question may come up first, not even with a game running.
        EXPECT_TRUE(boxes.shown.empty());
        ASSERT_TRUE(ui->Editor().IsOpen());
        EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
        if (c.ok) {
            // OK is the shared button in the frame's title strip, while Cancel belongs to the
            // editor's own window.
            QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(ui->Editor().CancelButton(), Qt::LeftButton);
        }
        EXPECT_FALSE(ui->Editor().IsOpen());
        EXPECT_EQ(game.calls, c.calls);
        EXPECT_EQ(game.running, c.running);
    }
}

TEST_F(UserInterfaceTest, AboutOpensOverTheMainWindowAndItsOkButtonReturns) {
    Start();
    // Button 2 is the plain About entry, which has no menu: a click on it opens the window
    // directly, unlike buttons 0 and 1.
    QTest::mouseClick(VisibleBar().View()->Button(2), Qt::LeftButton);
    EXPECT_TRUE(ui->About().IsOpen());
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
    EXPECT_EQ(ui->About().GetHandle()->geometry(), ui->Frame().FullScreenArea());
    EXPECT_EQ(AboutWindow::VersionText(), "1.0.87");

    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(ui->About().IsOpen());
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(ui->Frame().Title()->OkButton()->isVisible());
    EXPECT_EQ(game.calls, (std::vector<std::string>{"cancelDrag", "clearSelection"}));
}

TEST_F(UserInterfaceTest, NewGameOpensTheSheetWhosePlayStartsAGame) {
    Start();
    // Cancel goes first and Play second in the same interface, so the second round also proves
    // that a cancelled sheet can be opened again and that the main window was enabled in between.
    for (const bool play : {false, true}) {
        game.calls.clear();
        Choose(Command::NewGame);
        ASSERT_TRUE(ui->SettingsSheet().IsOpen());
        EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
        EXPECT_EQ(ui->SettingsSheet().PlayButton(0)->text(), "Play");
        QTest::mouseClick(
            play ? ui->SettingsSheet().PlayButton(0) : ui->SettingsSheet().CancelButton(0),
            Qt::LeftButton);
        EXPECT_FALSE(ui->SettingsSheet().IsOpen());
        EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
        std::vector<std::string> expected = {"cancelDrag", "clearSelection"};
        if (play) expected.push_back("StartGame");
        EXPECT_EQ(game.calls, expected) << play;
    }
}

TEST_F(UserInterfaceTest, DoneEndsTheTileMoveThenHandsTheMoveToTheGame) {
    Start();
    // Runs the command itself rather than clicking the button. MoveReady must come last: a tile
    // still being dragged or selected is settled before the game takes the move.
    ui->DoneClick().Execute();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"cancelDrag", "clearSelection", "MoveReady"}));
}

TEST_F(UserInterfaceTest, ATileThatNoWindowTakesGoesBackThroughTheHook) {
    Start();
    int returned = 0;
    // Replaces the hook after Start, so the drop below reaches this counter.
    ui->Hooks().returnUnclaimedTile = [&] { ++returned; };
    // The drop is sent to the main window as if the tile had been released over it, with no child
    // window to claim it. The hook must then run exactly once, or the tile would be lost or
    // returned twice.
    application.Send(ui->Main().GetHandle(), Message::Drop, HandleParam(ui->Main().GetHandle()));
    EXPECT_EQ(returned, 1);
}

TEST_F(UserInterfaceTest, AResizeLaysOutEveryWindow) {
    Start();
    ui->Frame().resize(720, 960);
    QCoreApplication::processEvents();
    // At 720 by 960 everything is one and a half times its size at 480 by 640: the title strip and
    // the menu bar take 75 instead of 50. The main window gets what is left between them, 960 - 75
    // - 75 = 810, and the bar starts at 885.
    EXPECT_EQ(ui->Main().GetHandle()->geometry(), QRect(0, 75, 720, 810));
    EXPECT_EQ(BackgroundBuffer::Instance().Pixmap().size(), QSize(720, 810));
    EXPECT_EQ(VisibleBar().GetHandle()->geometry(), QRect(0, 885, 720, 75));
    ui->About().Open();
    // A full-screen window covers the menu bar too, so its height is 960 - 75 = 885. It stays open
    // through the next resize, which must lay it out again as 640 - 50 = 590 high.
    EXPECT_EQ(ui->About().GetHandle()->geometry(), QRect(0, 75, 720, 885));
    ui->Frame().resize(480, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->About().GetHandle()->geometry(), QRect(0, 50, 480, 590));
    EXPECT_EQ(ui->Main().GetHandle()->geometry(), QRect(0, 50, 480, 540));
}

// The frame's size comes back at the next start from window.ini in the game's folder, written
// at the exit; a damaged file, or none, leaves the default size, and what a killed save left
// beside it goes.
TEST_F(UserInterfaceTest, TheWindowKeepsItsSizeBetweenRuns) {
    Start();
    // A start alone writes no window.ini; the file appears when the frame is closed below.
    EXPECT_FALSE(std::filesystem::exists(install.Path() / "window.ini"));
    ui->Frame().resize(1000, 620);
    ui->Frame().close();
    ASSERT_TRUE(std::filesystem::exists(install.Path() / "window.ini"));
    ui.reset();
    Settings::DestroyInstance();

    // A leftover with the file's name and a random-looking ending, beside a good window.ini. The
    // next start must restore the size from the good file and delete this one.
    install.Write("window.ini.Ab12Cd", "cut off");
    Start();
    EXPECT_EQ(ui->Frame().size(), QSize(1000, 620));
    EXPECT_EQ(ui->Main().GetHandle()->geometry(), ui->Frame().WorkArea());
    EXPECT_FALSE(std::filesystem::exists(install.Path() / "window.ini.Ab12Cd"));
    ui.reset();
    Settings::DestroyInstance();

    // Three ways to have no usable geometry: a value that cannot be decoded, an empty file, and a
    // file whose only key is another one. The last names 1000x620, so reading it by mistake would
    // show as a wrong size.
    for (const char* damaged : {"Geometry=not base64 at all!\n", "", "Size=1000x620\n"}) {
        install.Write("window.ini", damaged);
        Start();
        EXPECT_EQ(ui->Frame().size(), QSize(480, 640)) << damaged;
        ui.reset();
        Settings::DestroyInstance();
    }
}

// Something other than a regular file as window.ini (a FIFO would keep the start waiting for a
// writer, a folder cannot be read) leaves the default size; in a child with a deadline, so that
// a start that waits again fails here instead of holding up the suite.
TEST(WindowPlacement, AFifoOrAFolderAsWindowIniIsPassedOver) {
    for (const bool fifo : {true, false}) {
        TestSupport::TempDir folder;
        if (fifo) {
            ASSERT_EQ(::mkfifo(folder.File("window.ini").c_str(), 0644), 0);
        } else {
            std::filesystem::create_directory(folder.Path() / "window.ini");
        }
        QWidget frame;
        // Opening a FIFO for reading blocks until somebody opens it for writing, and here nobody
        // does. RunInChild gives no value when the child misses its deadline, so the assertion
        // below separates a start that waited from one that answered wrongly.
        const auto restored = TestSupport::RunInChild([&] {
            return RestoreWindowPlacement(frame, folder.Folder()) ? "restored" : "passed over";
        });
        ASSERT_TRUE(restored.has_value()) << "waited on window.ini, fifo " << fifo;
        EXPECT_EQ(*restored, "passed over");
    }
}

TEST_F(UserInterfaceTest, HelpFromTheMainWindowOpensTheMainContentsOfTheLanguage) {
    Start("russian");
    QTest::keyClick(ui->Main().GetHandle(), Qt::Key_F1);
    ASSERT_EQ(openedHelp.size(), 1u);
    // The file depends on the interface language, the fragment on where help was asked for.
    // `openedHelp` keeps the addresses, so they can be checked here.
    EXPECT_TRUE(openedHelp[0].toLocalFile().endsWith("/tessarixRus.htm"));
    EXPECT_EQ(openedHelp[0].fragment(), "Main_Contents");
}

// The board tables removed while the program runs: the settings sheet's page that lists them
// cannot, and the failure report that ends the program says why, in the interface language.
TEST_F(UserInterfaceTest, TableFilesGoneWhileRunningAreNamedInTheFailureReport) {
    const struct {
        const char* language;
        const char* report;
    } cases[] = {
        {"english", "Can't find table files. Application will be closed."},
        {"russian", "Не найдены файлы поля. Приложение будет закрыто."},
    };
    for (const auto& c : cases) {
        Start(c.language);
        std::vector<QString> reports;
        // Takes the place of the handler set in Start. The text is made inside the handler, while
        // this round's language is still in force, because the exception's own message is not what
        // the player reads.
        application.SetFailureHandler(
            [&reports](const Exception& failure) { reports.push_back(UiFailureText(failure)); });
        // The table must still be there for Start, and goes only once the program is running. The
        // sheet itself opens without it; the failure comes when its fourth tab, index 3, is
        // clicked.
        std::filesystem::remove(install.Path() / "Classic.tbl");
        Choose(Command::NewGame);
        QTabBar* tabs = ui->SettingsSheet().Tabs()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        ASSERT_EQ(reports.size(), 1u) << c.language;
        EXPECT_EQ(reports[0], QString::fromUtf8(c.report));
        ui.reset();
        Settings::DestroyInstance();
    }
}

// The scoresheet lists each turn with its words or what was done instead, the move's points
// and both totals, then the unseen tiles by letter, in the interface language.
TEST_F(UserInterfaceTest, TheScoresheetListsEveryTurnAndTheUnseenTiles) {
    GameRecord record;
    record.settings.seats[0] = {SeatKind::Human, 2, "Ann"};
    record.settings.seats[1] = {SeatKind::Computer, 2, "Cleo"};
    // Seats in turns are counted from 1, while `seats` and `totals` are indexed from 0: seat 1 is
    // Ann in `seats[0]`, and her total is `totals[0]`.
    RecordTurn move;
    move.seat = 1;
    move.kind = TurnKind::Move;
    move.words = {{"CAT", 10}, {"AT", 4}};
    move.score = 14;
    move.totals[0] = 14;
    RecordTurn exchange;
    exchange.seat = 2;
    exchange.kind = TurnKind::Exchange;
    exchange.given = {1, 2, 3};
    exchange.totals[0] = 14;
    // No kind is set, so this turn keeps the default one, which the sheet must show as a pass.
    RecordTurn pass;
    pass.seat = 1;
    pass.totals[0] = 14;
    record.turns = {move, exchange, pass};
    // One count for each letter from A at 0 to Z at 25, then the jokers at 26, so Q, the
    // seventeenth letter, is at 16.
    std::vector<int> unseen(27, 0);
    unseen[16] = 1;  // Q
    unseen[26] = 2;  // jokers

    for (const std::string language : {"english", "russian"}) {
        Start(language);
        ui->Scoresheet().SetRecord(record, unseen);
        Choose(Command::Scoresheet);
        ASSERT_TRUE(ui->Scoresheet().IsOpen()) << language;
        EXPECT_EQ(ui->Scoresheet().GetHandle()->geometry(), ui->Frame().FullScreenArea());
        // Folds line breaks and runs of spaces into single spaces, so the cells of a row can be
        // compared as one string. "1 Ann CAT 10, AT 4 14 14 0" is then the turn, the name, the
        // words with their points, the move's 14 points, and the totals 14 and 0.
        const QString text = ui->Scoresheet().Text().simplified();
        const bool english = language == "english";
        for (const QString& expected :
             {QString("1 Ann CAT 10, AT 4 14 14 0"),
              QString("2 Cleo ") + (english ? "exchanged 3" : "обмен: 3") + " 0 14 0",
              QString("3 Ann ") + (english ? "passed" : "пропуск хода") + " 0 14 0", QString("Q 1"),
              QString("* 2")}) {
            EXPECT_TRUE(text.contains(expected)) << language << ": " << text.toStdString();
        }
        // A letter with no unseen tiles is left out, not listed with a zero.
        EXPECT_FALSE(text.contains("A 0"));
        QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
        EXPECT_FALSE(ui->Scoresheet().IsOpen());
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(UserInterfaceTest, TheWinnerBoardOpensTheScoresheetAndComesBackAfterIt) {
    Start("russian");
    WinnerBoard& winner = ui->Screen().Winner();
    winner.SetResults("Ann", "Ann", "Cleo", "20", "10");
    winner.ShowResults();
    ASSERT_NE(winner.ScoresheetButton(), nullptr);
    EXPECT_TRUE(winner.ScoresheetButton()->isVisible());
    EXPECT_EQ(winner.ScoresheetButton()->text(), "Протокол игры");

    QTest::mouseClick(winner.ScoresheetButton(), Qt::LeftButton);
    EXPECT_TRUE(ui->Scoresheet().IsOpen());
    // The same OK button in the title strip serves whichever window is on top. This click closes
    // the scoresheet; the one at the end of the test closes the winner board.
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(ui->Scoresheet().IsOpen());
    EXPECT_TRUE(winner.IsOpen());
    EXPECT_TRUE(ui->Frame().Title()->OkButton()->isVisible());
    // The winner board is still open, so closing the scoresheet over it must not enable the main
    // window.
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
    // The game finishes only when the winner board itself is closed.
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "ResultsClosed"), 0);
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(winner.IsOpen());
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "ResultsClosed"), 1);
}

// The review of the game in ReviewedGame.h (figures worked out there), from the winner board:
// it opens at once with its working line, fills once the searches on their thread are done,
// and its OK brings the winner board back. In a finished game the scoresheet offers it too,
// and only then.
TEST_F(UserInterfaceTest, TheWinnerBoardAndTheSheetOfAFinishedGameOpenTheReview) {
    Start("russian");
    TestSupport::WriteReviewedGameFiles(install);
    GameRecord record = TestSupport::ReviewedGame();
    ui->Scoresheet().SetRecord(record, {});
    WinnerBoard& winner = ui->Screen().Winner();
    winner.SetResults("Ann", "Ann", "Bob", "19", "0");
    winner.ShowResults();
    ASSERT_NE(winner.ReviewButton(), nullptr);
    EXPECT_TRUE(winner.ReviewButton()->isVisible());
    EXPECT_EQ(winner.ReviewButton()->text(), "Разбор");

    QTest::mouseClick(winner.ReviewButton(), Qt::LeftButton);
    ReviewWindow& review = ui->Review();
    ASSERT_TRUE(review.IsOpen());
    EXPECT_EQ(review.GetHandle()->geometry(), ui->Frame().FullScreenArea());
    // The searches run on another thread and may already be done, so the working line is checked
    // only while the work still goes on.
    if (review.IsWorking()) {
        EXPECT_TRUE(review.Text().contains("Поиск лучших ходов"));
    }
    // Waits while events are handled, as the finished review has to reach the window through this
    // thread; a blocking wait could keep it out. The minute is an upper limit, not a pause.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review.IsWorking(); }, 60000));
    const QString text = review.Text().simplified();
    // The figures fit together: FEE made 6 where 19 was possible, so 13 are missed, and FAX made
    // 13 of 25, so 12. With 49 missed in all, 24 fall to the pass and the exchange. The first two
    // strings leave a gap where the place of the first best move stands.
    for (const QString& expected :
         {QString("1 FEE 6 FAX+FEE "), QString(" 19 13 3 FAX 13 FAX+ZEE B4 \u2193 25 12"),
          QString("5 пропуск хода 0 ZEE "), QString("7 обмен: 1 0 ZEE "),
          QString("Ann: упущено очков: 49; лучший ход сыгран в 0 из 4 ходов (0%)")}) {
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " in " << text.toStdString();
    }
    // The opponent's turns get no summary line; turns 1, 3, 5 and 7 are Ann's four.
    EXPECT_FALSE(text.contains("Bob:"));
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(review.IsOpen());
    EXPECT_TRUE(winner.IsOpen());
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "ResultsClosed"), 0);
    // Opened again on the same game, the review is there at once.
    QTest::mouseClick(winner.ReviewButton(), Qt::LeftButton);
    // Checked right after the click with no wait, so a second search of the same game would be
    // caught here.
    EXPECT_FALSE(review.IsWorking());
    EXPECT_EQ(review.Text().simplified(), text);
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);

    // The sheet of a game in progress has no review; a finished game's has.
    Choose(Command::Scoresheet);
    ASSERT_TRUE(ui->Scoresheet().IsOpen());
    EXPECT_FALSE(ui->Scoresheet().ReviewButton()->isVisible());
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    record.finished = true;
    // The sheet gets the record again after it is marked finished, since that flag decides whether
    // the review button is offered.
    ui->Scoresheet().SetRecord(record, {});
    Choose(Command::Scoresheet);
    ASSERT_TRUE(ui->Scoresheet().ReviewButton()->isVisible());
    QTest::mouseClick(ui->Scoresheet().ReviewButton(), Qt::LeftButton);
    EXPECT_TRUE(review.IsOpen());
    // Closed while it works, or after: the sheet comes back either way.
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(review.IsOpen());
    EXPECT_FALSE(review.IsWorking());
    EXPECT_TRUE(ui->Scoresheet().IsOpen());
}

// Work that only ends when told to: closing the review tells it, and so does the window going
// away with the program.
TEST_F(UserInterfaceTest, ClosingTheReviewStopsItsWork) {
    Start();
    // Raised on the review's thread and read on this one, hence atomic.
    std::atomic<int> stopped{0};
    const ReviewWindow::Maker endless = [&stopped](const GameRecord&,
                                                   const std::atomic<bool>& stop) {
        // A limit for the failing case: if nobody sets `stop`, the loop ends after a minute
        // without counting, and the test fails instead of hanging.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!stop.load() && std::chrono::steady_clock::now() < guard)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (stop.load()) ++stopped;
        return std::optional<GameReview>();
    };
    ReviewWindow& review = ui->Review();
    review.OpenReview(TestSupport::ReviewedGame(), endless);
    ASSERT_TRUE(review.IsOpen());
    EXPECT_TRUE(review.IsWorking());
    EXPECT_TRUE(review.Text().contains("Looking for the best moves"));
    QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(review.IsOpen());
    EXPECT_FALSE(review.IsWorking());
    // The window stops counting as working as soon as it is closed, but its thread may need a
    // moment more to see the flag, so the counter is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped.load() == 1; }, 10000));

    review.OpenReview(TestSupport::ReviewedGame(), endless);
    ui.reset();
    // Read without waiting, so destroying the interface must have waited for the thread to end. It
    // has to: the maker uses `stopped` by reference, and that is gone when the test returns.
    EXPECT_EQ(stopped.load(), 2);
}

// Starts the English interface before each test and keeps pointers to the parts of its visible
// bar. They hold only while `ui` lives and the language stays the same, so a test here must not
// switch it.
class MenuKeysTest : public UserInterfaceTest {
protected:
    void SetUp() override {
        UserInterfaceTest::SetUp();
        Start();
        // Qt reports keyboard focus only for widgets in the active window; without this the
        // hasFocus checks on the plain entry would fail.
        QApplication::setActiveWindow(&ui->Frame());
        view = VisibleBar().View();
        gameMenu = view->Menus().at(0);
        options = view->Menus().at(1);
        about = view->Button(2);
    }
    QWidget* Main() { return ui->Main().GetHandle(); }
    // Alt pressed and released, with `between` typed while it is held.
    void Alt(const QString& between = {}) {
        // The press, the key between and the release are sent as separate events, because what
        // counts is whether another key arrived while Alt was down. The key sent is X whatever
        // `between` holds; that supplies only the text.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(Main(), &down);
        if (!between.isEmpty()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, between);
            QApplication::sendEvent(Main(), &key);
        }
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(Main(), &up);
    }
    // The key as the frame's widget with the keyboard focus gets it (the frame when none has
    // it).
    void Key(Qt::Key key) {
        QWidget* focus = ui->Frame().focusWidget();
        QTest::keyClick(focus ? focus : &ui->Frame(), key);
    }
    // The command number stored in the highlighted entry, or -1 when none is highlighted.
    static int Active(QMenu* menu) {
        return menu->activeAction() ? menu->activeAction()->data().toInt() : -1;
    }

    MenuBarView* view = nullptr;
    QMenu* gameMenu = nullptr;
    QMenu* options = nullptr;
    QToolButton* about = nullptr;
};

TEST_F(MenuKeysTest, F10OpensTheFirstMenuAndLeftAndRightWalkTheBarRound) {
    QTest::keyClick(Main(), Qt::Key_F10);
    ASSERT_TRUE(gameMenu->isVisible());
    EXPECT_EQ(Active(gameMenu), Command::NewGame);

    // From here each key goes to the menu or entry that holds the keyboard at that moment. The
    // walk is Game, Options, About, round to Game, and with Left back to About.
    QTest::keyClick(gameMenu, Qt::Key_Right);
    EXPECT_FALSE(gameMenu->isVisible());
    ASSERT_TRUE(options->isVisible());
    EXPECT_EQ(Active(options), Command::Dictionary);
    // The plain entry takes the focus; Right goes round to the first menu, Left back.
    QTest::keyClick(options, Qt::Key_Right);
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(about->hasFocus());
    QTest::keyClick(about, Qt::Key_Right);
    EXPECT_TRUE(gameMenu->isVisible());
    EXPECT_FALSE(about->hasFocus());
    QTest::keyClick(gameMenu, Qt::Key_Left);
    EXPECT_FALSE(gameMenu->isVisible());
    EXPECT_TRUE(about->hasFocus());

    // Escape leaves the bar without choosing the entry, so the focus goes and About stays closed.
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->hasFocus());
    EXPECT_FALSE(ui->About().IsOpen());
    EXPECT_TRUE(failures.empty());
}

TEST_F(MenuKeysTest, AltAloneOpensTheMenusAndAltWithAKeyDoesNot) {
    // The release of Alt comes after another key here and must open nothing. The plain Alt that
    // follows must still work, so the earlier key may not be remembered.
    Alt("x");
    EXPECT_FALSE(gameMenu->isVisible());
    Alt();
    ASSERT_TRUE(gameMenu->isVisible());
    QTest::keyClick(gameMenu, Qt::Key_Escape);
    EXPECT_FALSE(gameMenu->isVisible());
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(MenuKeysTest, EveryEntryIsChosenWithEnterAndAFullScreenWindowClosesWithEscape) {
    QTest::keyClick(Main(), Qt::Key_F10);
    // Left from the first menu goes round to the plain entry, the shortest way to About.
    QTest::keyClick(gameMenu, Qt::Key_Left);
    QTest::keyClick(about, Qt::Key_Return);
    ASSERT_TRUE(ui->About().IsOpen());
    // The bar is covered: F10 opens nothing.
    Key(Qt::Key_F10);
    EXPECT_FALSE(gameMenu->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ui->About().IsOpen());

    QTest::keyClick(Main(), Qt::Key_F10);
    // F10 highlights New game, the first entry, so one Down reaches the Scoresheet.
    QTest::keyClick(gameMenu, Qt::Key_Down);
    EXPECT_EQ(Active(gameMenu), Command::Scoresheet);
    QTest::keyClick(gameMenu, Qt::Key_Return);
    ASSERT_TRUE(ui->Scoresheet().IsOpen());
    Key(Qt::Key_Return);
    EXPECT_FALSE(ui->Scoresheet().IsOpen());

    QTest::keyClick(Main(), Qt::Key_F10);
    QTest::keyClick(gameMenu, Qt::Key_Right);
    // Options opens with its first entry highlighted, so Return chooses Dictionary at once.
    QTest::keyClick(options, Qt::Key_Return);
    ASSERT_TRUE(ui->Editor().IsOpen());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ui->Editor().IsOpen());
    EXPECT_TRUE(failures.empty());
}

TEST_F(MenuKeysTest, TheSettingsSheetCancelsWithEscapeAndPlaysWithEnter) {
    // Return right after F10 chooses the first entry, New game, which opens the settings sheet.
    const auto openSheet = [this] {
        QTest::keyClick(Main(), Qt::Key_F10);
        QTest::keyClick(gameMenu, Qt::Key_Return);
    };
    openSheet();
    ASSERT_TRUE(ui->SettingsSheet().IsOpen());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ui->SettingsSheet().IsOpen());
    // Opening the sheet also records cancelDrag and clearSelection, so the starts are counted
    // instead of comparing the whole list.
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "StartGame"), 0);

    // Enter on a button presses that button.
    openSheet();
    ui->SettingsSheet().CancelButton(0)->setFocus();
    Key(Qt::Key_Return);
    EXPECT_FALSE(ui->SettingsSheet().IsOpen());
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "StartGame"), 0);

    openSheet();
    Key(Qt::Key_Return);
    EXPECT_FALSE(ui->SettingsSheet().IsOpen());
    // The list was never cleared in this test, so exactly one start covers all three rounds: the
    // two cancelled ones added none.
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "StartGame"), 1);
}

}  // namespace
}  // namespace Tessarix
