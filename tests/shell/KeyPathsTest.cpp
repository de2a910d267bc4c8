// Enter and Escape on every full-screen window, with a game in progress: Escape is the window's
// "go back" wherever the keys are, and no way back ever asks to end the game; only the settings
// sheet's Play (its Enter) does.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "ShellFixture.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/HelpWindow.h"
#include "gui/TitleStrip.h"
#include "screen/GamesWindow.h"
#include "screen/HintWindow.h"
#include "screen/ReplayGame.h"
#include "screen/ReplayWindow.h"
#include "screen/ReviewWindow.h"
#include "screen/ScoresheetWindow.h"
#include "screen/StatisticsWindow.h"
#include "screen/WinnerBoard.h"
#include "shell/UserInterface.h"
#include "support/ReviewedGame.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// Each path is a table row run against a freshly built program: a function opens a window, the
// focus is placed, the keys are sent one by one, and the outcome is compared with the row. The
// outcome is read from three places: which windows are open, how many message boxes the fixture
// recorded, and which calls reached the fake game. Start marks that game as running, so a way back
// that ended it would show as a StopGame call or a cleared flag.
class KeyPathsTest : public TestSupport::ShellFixture {
protected:
    void Start() {
        Install();
        // Paths with F1 need the real help files. Without them the program reports the missing
        // file in a message box, which would be counted as a question.
        for (const char* file : {"tessarixEngl.htm", "tessarixRus.htm"}) {
            std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/" + file,
                                       install.Path() / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        SetUrlOpener(nullptr);  // the real help window
        ui = UserInterface::Build(application, game);
        ui->Show();
        // Qt reports a focus widget only for the active window, so without this the keys could
        // fall back to the frame whatever widget a path names.
        QApplication::setActiveWindow(&ui->Frame());
        game.running = true;
    }
    // A failed fatal assertion leaves the test before its own cleanup, so the interface is
    // released here, ahead of the fixture's teardown.
    void TearDown() override {
        ui.reset();
        ShellFixture::TearDown();
    }
    // The key as the widget with the keyboard focus gets it (the frame when none has it).
    void Key(Qt::Key key) {
        // The focus is looked up anew for each key, because a key such as F1 can open a window
        // that takes it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &ui->Frame(), key);
    }
    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(game.calls.begin(), game.calls.end(), call));
    }

    Application application;
    std::unique_ptr<UserInterface> ui;
};

// Window means the first widget inside the opened window, or the window itself if it has none.
// SecondPageCombo is the hand size box of the settings sheet, so it suits only paths that open the
// sheet on that page.
enum class Focus { Window, Frame, SecondPageCombo };

struct KeyPath {
    const char* what;
    // Opens the window and returns it.
    std::function<FullScreenWindow&(UserInterface&)> open;
    Focus focus;
    std::vector<Qt::Key> keys;
    // This is about the window that open returned, while sheetOpen is about the settings sheet.
    // They differ when help lies over the sheet: help must be closed and the sheet still open.
    bool staysOpen;     // the window is still open after the keys
    bool sheetOpen;     // the settings sheet is open after them
    int questions;      // boxes asked (the end-game question, answered Cancel)
    int resultsClosed;  // the winner board told the game it was closed
};

FullScreenWindow& OpenSheet(UserInterface& ui) {
    ui.SettingsSheet().Open();
    return ui.SettingsSheet();
}

// Pages count from 0, so this is the second one. It has to be showing before the hand size box can
// take the keyboard focus.
FullScreenWindow& OpenSheetOnChips(UserInterface& ui) {
    OpenSheet(ui);
    ui.SettingsSheet().TurnTo(1);
    return ui.SettingsSheet();
}

FullScreenWindow& OpenAbout(UserInterface& ui) {
    ui.About().Open();
    return ui.About();
}

FullScreenWindow& OpenScoresheet(UserInterface& ui) {
    ui.Scoresheet().OpenSheet();
    return ui.Scoresheet();
}

// The names and scores only fill the board. What matters is that closing it by either key tells
// the game exactly once.
FullScreenWindow& OpenWinner(UserInterface& ui) {
    ui.Screen().Winner().SetResults("Ann", "Ann", "Cleo", "20", "10");
    ui.Screen().Winner().ShowResults();
    return ui.Screen().Winner();
}

FullScreenWindow& OpenHints(UserInterface& ui) {
    ui.Hints().OpenHints(
        HintPosition{}, [] { return true; }, [](const HintRow&) {});
    return ui.Hints();
}

FullScreenWindow& OpenGames(UserInterface& ui) {
    ui.Games().OpenGames();
    return ui.Games();
}

// An empty list of games is enough, since the window must close on Escape even with no figures to
// show.
FullScreenWindow& OpenStatistics(UserInterface& ui) {
    ui.Statistics().OpenStatistics({});
    return ui.Statistics();
}

FullScreenWindow& OpenReplay(UserInterface& ui) {
    ui.Replay().OpenReplay(ReplayOfRecord(TestSupport::ReviewedGame(), ""));
    return ui.Replay();
}

// The reviewing function returns no review at once, so the path tests the keys without waiting for
// a real analysis.
FullScreenWindow& OpenReview(UserInterface& ui) {
    ui.Review().OpenReview(
        TestSupport::ReviewedGame(),
        [](const GameRecord&, const std::atomic<bool>&) { return std::optional<GameReview>(); });
    return ui.Review();
}

FullScreenWindow& OpenEditor(UserInterface& ui) {
    ui.Editor().Open();
    return ui.Editor();
}

// The sheet is opened first so that help has a window beneath it, but help is what is returned, so
// staysOpen speaks of help.
FullScreenWindow& OpenHelpOverSheet(UserInterface& ui) {
    OpenSheet(ui);
    HelpLauncher(HelpAnchor::OptionDescription);
    return ui.Help();
}

TEST_F(KeyPathsTest, EscapeGoesBackWithoutEndingTheGameAndOnlyPlayAsks) {
    using enum Focus;
    // The rows with three keys trace a full round: F1 opens help over the sheet, the first Escape
    // closes help, and the second must reach the sheet and cancel it, leaving no window open and
    // no question asked.
    const KeyPath paths[] = {
        // The settings sheet: Escape is Cancel wherever the keys are, also after help.
        {"sheet, tabs", OpenSheet, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"sheet, keys on the frame", OpenSheet, Frame, {Qt::Key_Escape}, false, false, 0, 0},
        {"sheet, hand size",
         OpenSheetOnChips,
         SecondPageCombo,
         {Qt::Key_Escape},
         false,
         false,
         0,
         0},
        {"sheet, help closed with Escape",
         OpenSheetOnChips,
         SecondPageCombo,
         {Qt::Key_F1, Qt::Key_Escape, Qt::Key_Escape},
         false,
         false,
         0,
         0},
        {"sheet, help closed with Escape, keys on the frame",
         OpenSheet,
         Frame,
         {Qt::Key_F1, Qt::Key_Escape, Qt::Key_Escape},
         false,
         false,
         0,
         0},
        // Play asks first; the question's Cancel keeps the sheet and the game.
        {"sheet, Enter", OpenSheet, Window, {Qt::Key_Return}, true, true, 1, 0},
        {"sheet, Enter on the frame", OpenSheet, Frame, {Qt::Key_Return}, true, true, 1, 0},
        // Help closes alone, the window beneath stays.
        {"help over the sheet, Escape",
         OpenHelpOverSheet,
         Window,
         {Qt::Key_Escape},
         false,
         true,
         0,
         0},
        // The other windows have nothing to cancel: both keys close them.
        {"about, Escape", OpenAbout, Frame, {Qt::Key_Escape}, false, false, 0, 0},
        {"about, Enter", OpenAbout, Frame, {Qt::Key_Return}, false, false, 0, 0},
        {"scoresheet, Escape", OpenScoresheet, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"scoresheet, Enter", OpenScoresheet, Frame, {Qt::Key_Return}, false, false, 0, 0},
        {"hint list, Escape", OpenHints, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"review, Escape", OpenReview, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"winner board, Escape", OpenWinner, Frame, {Qt::Key_Escape}, false, false, 0, 1},
        {"winner board, Enter", OpenWinner, Frame, {Qt::Key_Return}, false, false, 0, 1},
        {"my dictionary, Escape", OpenEditor, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"kept games, Escape", OpenGames, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"statistics, Escape", OpenStatistics, Window, {Qt::Key_Escape}, false, false, 0, 0},
        {"replay, Escape", OpenReplay, Window, {Qt::Key_Escape}, false, false, 0, 0},
    };
    for (const KeyPath& path : paths) {
        SCOPED_TRACE(path.what);
        Start();
        FullScreenWindow& window = path.open(*ui);
        ASSERT_TRUE(window.IsOpen());
        QWidget* keys = window.GetHandle();
        if (path.focus == Frame) {
            keys = &ui->Frame();
        } else if (path.focus == SecondPageCombo) {
            keys = ui->SettingsSheet().HandSize();
        } else if (QWidget* child = window.GetHandle()->nextInFocusChain();
                   child && window.GetHandle()->isAncestorOf(child)) {
            // Qt's focus chain is a ring through the whole top-level window, so the next widget
            // may lie outside this one. It is taken only if it is a descendant; otherwise the keys
            // go to the window's own handle.
            keys = child;
        }
        ASSERT_NE(keys, nullptr);
        // The focus is set after opening, as opening a window may move it.
        keys->setFocus();
        // Assigning replaces any answer left by a path that asked nothing. Cancel is what lets the
        // Enter paths expect one question and still no StopGame or StartGame.
        boxes.answers = {AnswerCancel};
        for (const Qt::Key key : path.keys)
            Key(key);
        EXPECT_EQ(window.IsOpen(), path.staysOpen);
        EXPECT_EQ(ui->SettingsSheet().IsOpen(), path.sheetOpen);
        EXPECT_FALSE(ui->Help().IsOpen());
        EXPECT_EQ(static_cast<int>(boxes.shown.size()), path.questions);
        EXPECT_EQ(Calls("StopGame"), 0);
        EXPECT_EQ(Calls("StartGame"), 0);
        EXPECT_TRUE(game.running);
        EXPECT_EQ(Calls("ResultsClosed"), path.resultsClosed);
        // The window reference belongs to ui and is invalid from here on, so every check on it
        // comes earlier.
        ui.reset();
        Settings::DestroyInstance();
        // Boxes and calls pile up in the fixture across paths. Without clearing them, the second
        // winner board row would count two ResultsClosed calls instead of one.
        boxes.shown.clear();
        game.calls.clear();
    }
}

}  // namespace
}  // namespace Tessarix
