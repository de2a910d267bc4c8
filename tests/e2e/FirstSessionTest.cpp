// A newcomer's first session with the real program: a fresh installation (the shipped tables,
// dictionaries and help registered the way the installer does it), the program started as main()
// starts it, a whole game against the computer in English from Game > New game to the winner
// board, then the interface switched to Russian and a Russian game on another board, then
// Ctrl+Q. Everything happens through the stylus and the keys on the real windows; settings.ini
// then holds what was chosen on the settings sheet.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "ProgramSession.h"
#include "StylusPlayer.h"
#include "core/Cp1251.h"
#include "gui/TitleStrip.h"
#include "gui/WideText.h"
#include "screen/DesktopPanel.h"
#include "screen/MoveList.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/CommandIds.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

namespace fs = std::filesystem;
using TestSupport::StylusPlayer;
using TestSupport::Turn;

// What the player chooses on the settings sheet for one game.
struct GameChoice {
    QString name;          // typed on the on-screen keyboard
    int languageIndex;     // 0 english, 1 russian
    std::string language;  // its dictionary
    QString table;         // shown name of the board table
    int difficultyIndex;   // 0 easy, 1 normal, 2 hard
    const LetterSet& letters;
};

struct GameRecord {
    int moves = 0, exchanges = 0, passes = 0, jokers = 0;
    int humanScore = 0;
};

class FirstSessionTest : public ::testing::TestWithParam<QSize> {
protected:
    // Played in the handheld layout and in the desktop one.
    FirstSessionTest() { TestSupport::SetSessionWindowSize(GetParam()); }
    ~FirstSessionTest() override { TestSupport::SetSessionWindowSize({}); }

    // From the menu to the winner board, and the board closed.
    void PlayGame(UserInterface& ui, StylusPlayer& player, const GameChoice& choice) {
        SettingsDlg& sheet = ui.SettingsSheet();
        ASSERT_TRUE(player.ChooseMenuItem(Command::NewGame));
        ASSERT_TRUE(sheet.IsOpen());
        // A human against the computer, as a fresh installation offers.
        ASSERT_EQ(sheet.FirstType()->currentIndex(), 0);
        ASSERT_EQ(sheet.SecondType()->currentIndex(), 1);
        ASSERT_TRUE(player.TypeOnKeyboard(sheet.FirstName(), choice.name));
        player.TurnToPage(1);
        ASSERT_EQ(sheet.CurrentPage(), 1);
        ASSERT_TRUE(player.ChooseInCombo(sheet.PoolSize(), 0));  // "not many": a short game
        player.TurnToPage(2);
        ASSERT_TRUE(player.ChooseInCombo(sheet.Language(), choice.languageIndex));
        player.TurnToPage(3);
        const int table = sheet.Table()->findText(choice.table);
        ASSERT_GE(table, 0);
        ASSERT_TRUE(player.ChooseInCombo(sheet.Table(), table));
        ASSERT_TRUE(player.ChooseInCombo(sheet.Difficulty(), choice.difficultyIndex));
        QTest::mouseClick(sheet.PlayButton(3), Qt::LeftButton);
        ASSERT_FALSE(sheet.IsOpen());

        Dictionary dictionary;
        dictionary.Load((install / (choice.language + ".dic")).string());
        GameRecord record;
        const QString name = choice.name + " : ";
        for (int turns = 0;; ++turns) {
            ASSERT_LT(turns, 400) << "the game does not end";
            const StylusPlayer::Waited waited = player.AwaitTurnOrResults();
            ASSERT_NE(waited, StylusPlayer::Waited::Nothing) << "after " << turns << " turns";
            // The status bar shows what the game made of every move so far.
            ASSERT_EQ(ui.Screen().StatusBar().LeftCaption(),
                      name + QString::number(record.humanScore))
                << "after " << turns << " turns";
            if (waited == StylusPlayer::Waited::Results) break;
            const Turn turn = player.PlayTurn(choice.letters, dictionary, 7);
            ASSERT_NE(turn.kind, Turn::Kind::Failed) << turn.failure;
            record.moves += turn.kind == Turn::Kind::Move;
            record.exchanges += turn.kind == Turn::Kind::Exchange;
            record.passes += turn.kind == Turn::Kind::Pass;
            record.jokers += turn.jokersLaid;
            record.humanScore += turn.score;
        }
        std::cout << "game in " << choice.language << ": " << record.moves << " moves, "
                  << record.exchanges << " exchanges, " << record.passes << " passes, "
                  << record.jokers << " jokers laid\n";

        const WinnerBoard& winner = ui.Screen().Winner();
        const StaBar& status = ui.Screen().StatusBar();
        EXPECT_EQ(winner.Result(WinnerBoard::FirstName), ToNarrow(choice.name.toStdU16String()));
        EXPECT_EQ(winner.Result(WinnerBoard::FirstScore), std::to_string(record.humanScore));
        const std::string computer = Cp1251ToUtf8(winner.Result(WinnerBoard::SecondName));
        const int computerScore = std::stoi(winner.Result(WinnerBoard::SecondScore));
        EXPECT_EQ(status.RightCaption().toStdString(),
                  computer + " : " + std::to_string(computerScore));
        EXPECT_GT(record.moves, 0);
        EXPECT_GT(computerScore, 0);
        const std::string expectedWinner =
            record.humanScore > computerScore   ? ToNarrow(choice.name.toStdU16String())
            : computerScore > record.humanScore ? Utf8ToCp1251(computer)
                                                : TextTable::Instance().GetText(Text::Friendship);
        EXPECT_EQ(winner.Result(WinnerBoard::Winner), expectedWinner);
        // No box came up but the question before a pass.
        const std::vector<QString> others = player.BoxesButThePassQuestion();
        EXPECT_TRUE(others.empty()) << others.front().toStdString();
        if (ui.Frame().IsDesktop()) ExpectPanel(ui);
        ExpectReview(ui, record.moves + record.exchanges + record.passes);
        ASSERT_TRUE(player.CloseResults());
    }

    // Beside the board, the side panel lists every turn of the scoresheet and says the last one
    // in words.
    static void ExpectPanel(UserInterface& ui) {
        const auto& sheet = ui.Scoresheet().Record();
        const DesktopPanel& panel = ui.Panel();
        ASSERT_FALSE(sheet.turns.empty());
        EXPECT_FALSE(panel.isHidden());
        EXPECT_EQ(panel.Moves()->topLevelItemCount(), static_cast<int>(sheet.turns.size()));
        EXPECT_EQ(panel.LastMoveText(), TurnInWords(sheet, sheet.turns.size() - 1));
        const QString totals = QString::number(sheet.turns.back().totals[0]);
        EXPECT_EQ(panel.Moves()
                      ->topLevelItem(panel.Moves()->topLevelItemCount() - 1)
                      ->text(MoveList::FirstTotal),
                  totals);
        EXPECT_TRUE(panel.PlayersText().contains(totals)) << panel.PlayersText().toStdString();
    }

    // The winner board's review lists each of the player's turns, with the summary under them;
    // its OK brings the board back.
    static void ExpectReview(UserInterface& ui, int humanTurns) {
        ReviewWindow& review = ui.Review();
        QTest::mouseClick(ui.Screen().Winner().ReviewButton(), Qt::LeftButton);
        ASSERT_TRUE(review.IsOpen());
        // In a desktop window it opens beside the board, which stays in sight.
        if (ui.Frame().IsDesktop()) {
            EXPECT_EQ(review.GetHandle()->geometry(), ui.Frame().PanelArea());
            EXPECT_FALSE(review.GetHandle()->geometry().intersects(ui.Frame().WorkArea()));
        }
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !review.IsWorking(); }, TestSupport::kHangGuardMs));
        // "best move played on N of <humanTurns> turns (P%)", N and P any numbers.
        const QString summary =
            QRegularExpression::escape(
                GuiPrimitives::Wide(TextTable::Instance().GetText(Text::ReviewBestPlayed))
                    .arg("NUMBER")
                    .arg(humanTurns)
                    .arg("SHARE"))
                .replace("NUMBER", "\\d+")
                .replace("SHARE", "\\d+");
        EXPECT_TRUE(review.Text().contains(QRegularExpression(summary)))
            << summary.toStdString() << " in " << review.Text().toStdString();
        QTest::mouseClick(ui.Frame().Title()->OkButton(), Qt::LeftButton);
        EXPECT_FALSE(review.IsOpen());
        EXPECT_TRUE(ui.Screen().Winner().IsOpen());
    }

    void Session(UserInterface& ui, StylusPlayer& player) {
        // A player's quick double-click setting: the stylus waits less for a list to open.
        QApplication::setDoubleClickInterval(50);
        // What the window manager does for a window that comes up: it gets the keyboard.
        ui.Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.Frame()));
        PlayGame(ui, player, {"Ann", 0, "english", "Classic", 0, LetterSet::English()});
        if (!HasFatalFailure()) {
            ASSERT_TRUE(player.ChooseMenuItem(Command::Russian));
            EXPECT_EQ(ui.Frame().VisibleMenuBar(), ui.Menus().Russian().GetHandle());
            PlayGame(ui, player,
                     {QString::fromUtf8("Аня"), 1, "russian", QString::fromUtf8("Близнецы"), 2,
                      LetterSet::Russian()});
        }
    }

    TestSupport::FreshInstall fresh;
    const fs::path& install = fresh.Folder();
};

TEST_P(FirstSessionTest, TwoGamesAgainstTheComputerFromAFreshInstallationToCtrlQ) {
    ASSERT_EQ(TestSupport::RunProgram({"tessarix", "--register-install-dir", install.string()}), 0);

    bool sessionRan = false;
    const int status = TestSupport::RunSession(
        [this](UserInterface& ui, StylusPlayer& player) { Session(ui, player); }, sessionRan);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(sessionRan);

    const std::string saved = fresh.Read("settings.ini");
    const TextTable russian("russian");
    const std::vector<std::string> expected = {
        "FirstPlayer=human",     "FirstPlayerName=" + Utf8ToCp1251("Аня"),
        "SecondPlayer=computer", "SecondPlayerName=" + russian.GetText(Text::Computer) + "2",
        "Language=russian",      "InterfaceLanguage=russian",
        "AmountLettersInPool=0", "Table=Twin.tbl",
        "Difficult=3",           "AmountLettersInHand=7",
        "UseCustomDictionary=1",
    };
    for (const std::string& line : expected) {
        EXPECT_NE(saved.find(line + "\n"), std::string::npos) << Cp1251ToUtf8(line);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FirstSessionTest,
                         ::testing::ValuesIn(TestSupport::SessionWindowSizes()),
                         TestSupport::SizeName);

}  // namespace
}  // namespace Tessarix
