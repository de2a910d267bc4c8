// A whole game against the computer played with the keys alone, in each game language: a fresh
// installation, the program started as main() starts it, Game > New game from the menu bar with
// F10 and Enter, the settings sheet's Play with Enter, every move typed at the board's cursor
// (Russian letters on a Latin layout), exchanges through F2, Done and the winner board's OK with
// Enter, and Ctrl+Q. No pointer is used.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "ProgramSession.h"
#include "StylusPlayer.h"
#include "dialogs/SettingsDlg.h"
#include "gui/WideText.h"
#include "screen/WinnerBoard.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/MenuBarView.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using TestSupport::StylusPlayer;
using TestSupport::Turn;

class KeyboardSessionTest : public ::testing::TestWithParam<QSize> {
protected:
    // Played in the handheld layout and in the desktop one.
    KeyboardSessionTest() { TestSupport::SetSessionWindowSize(GetParam()); }
    ~KeyboardSessionTest() override { TestSupport::SetSessionWindowSize({}); }

    // An English game on the Classic board with a small bag, set before the program starts,
    // then a Russian one chosen on the settings sheet with the keys.
    void PlayGames() {
        ASSERT_EQ(TestSupport::RunProgram(
                      {"tessarix", "--register-install-dir", fresh.Folder().string()}),
                  0);
        std::ofstream(fresh.Folder() / "settings.ini", std::ios::binary)
            << "FirstPlayer=human\nFirstPlayerName=Keys\nSecondPlayer=computer\n"
               "SecondPlayerName=Computer\nLanguage=english\nInterfaceLanguage=english\n"
               "AmountLettersInPool=0\nTable=Classic.tbl\nDifficult=1\nAmountLettersInHand=7\n"
               "UseCustomDictionary=1\n";
        bool sessionRan = false;
        const int status = TestSupport::RunSession(
            [&](UserInterface& ui, StylusPlayer& player) {
                ui.Frame().activateWindow();
                if (!QTest::qWaitForWindowActive(&ui.Frame())) {
                    ADD_FAILURE() << "the frame did not become active";
                    return;
                }
                player.UseKeysOnly();
                Session(ui, player, "english", LetterSet::English());
                if (!HasFatalFailure()) Session(ui, player, "russian", LetterSet::Russian());
            },
            sessionRan);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(sessionRan);
    }

    void Session(UserInterface& ui, StylusPlayer& player, const std::string& language,
                 const LetterSet& letters) {
        // Game > New game: the first item of the first menu.
        player.Key(Qt::Key_F10);
        QMenu* gameMenu = ui.Menus().English().View()->Menus().at(0);
        ASSERT_TRUE(gameMenu->isVisible());
        player.Key(Qt::Key_Return);
        SettingsDlg& sheet = ui.SettingsSheet();
        ASSERT_TRUE(sheet.IsOpen());
        // The first game's language comes from settings.ini; the second is chosen here.
        if (language == "russian") {
            // The tabs have the keys: Right twice to the game's language page, then Tab to its
            // list and Down to the other language.
            player.Key(Qt::Key_Right);
            player.Key(Qt::Key_Right);
            ASSERT_EQ(sheet.CurrentPage(), 2);
            // Tab on until the list has the focus, as a player watching the screen does.
            for (int tabs = 0; tabs < 12 && ui.Frame().focusWidget() != sheet.Language(); ++tabs)
                player.Key(Qt::Key_Tab);
            ASSERT_EQ(ui.Frame().focusWidget(), sheet.Language());
            ASSERT_EQ(sheet.Language()->currentIndex(), 0);
            player.Key(Qt::Key_Down);
            ASSERT_EQ(sheet.Language()->currentIndex(), 1);
        }
        player.Key(Qt::Key_Return);
        ASSERT_FALSE(ui.SettingsSheet().IsOpen());

        Dictionary dictionary;
        dictionary.Load((fresh.Folder() / (language + ".dic")).string());
        int moves = 0, exchanges = 0, passes = 0, jokers = 0, score = 0;
        for (int turns = 0;; ++turns) {
            ASSERT_LT(turns, 400) << "the game does not end";
            const StylusPlayer::Waited waited = player.AwaitTurnOrResults();
            ASSERT_NE(waited, StylusPlayer::Waited::Nothing) << "after " << turns << " turns";
            // What the keys laid is what the game scored.
            ASSERT_EQ(ui.Screen().StatusBar().LeftCaption(), "Keys : " + QString::number(score))
                << "after " << turns << " turns";
            if (waited == StylusPlayer::Waited::Results) break;
            const Turn turn = player.PlayTurn(letters, dictionary, 7);
            ASSERT_NE(turn.kind, Turn::Kind::Failed) << turn.failure;
            moves += turn.kind == Turn::Kind::Move;
            exchanges += turn.kind == Turn::Kind::Exchange;
            passes += turn.kind == Turn::Kind::Pass;
            jokers += turn.jokersLaid;
            score += turn.score;
        }
        std::cout << "keyboard game in " << language << ": " << moves << " moves, " << exchanges
                  << " exchanges, " << passes << " passes, " << jokers << " jokers typed\n";
        EXPECT_GT(moves, 0);
        EXPECT_EQ(ui.Screen().Winner().Result(WinnerBoard::FirstScore), std::to_string(score));
        // Passing asks first; no other box may come up.
        const std::vector<QString> others = player.BoxesButThePassQuestion();
        EXPECT_TRUE(others.empty()) << others.front().toStdString();
        ASSERT_TRUE(player.CloseResults());
    }

    TestSupport::FreshInstall fresh;
};

TEST_P(KeyboardSessionTest, AnEnglishAndARussianGameToTheWinnerBoardWithTheKeysAlone) {
    PlayGames();
    // What the keys chose on the sheet was kept.
    EXPECT_NE(fresh.Read("settings.ini").find("Language=russian\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardSessionTest,
                         ::testing::ValuesIn(TestSupport::SessionWindowSizes()),
                         TestSupport::SizeName);

}  // namespace
}  // namespace Tessarix
