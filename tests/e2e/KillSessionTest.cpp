// The real program killed with SIGKILL in the middle of a game, as a crash or a power cut ends
// it, and started again: the settings the player confirmed are in settings.ini, and the game
// comes back exactly as the player saw it (the board, the rack in the player's own order, the
// bag's count, the last move's frame and both captions). The killed program runs in a child
// process forked before this process has started a thread; the restart runs in this process.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "FreshInstall.h"
#include "ProgramSession.h"
#include "StylusPlayer.h"
#include "core/Cp1251.h"
#include "dialogs/SettingsDlg.h"
#include "dictionary/Dictionary.h"
#include "game/Game.h"
#include "game/RecordRestore.h"
#include "game/TurnEditor.h"
#include "gui/DeviceFrame.h"
#include "screen/FieldTable.h"
#include "screen/StaBar.h"
#include "settings/Settings.h"
#include "shell/CommandIds.h"
#include "shell/MenuSet.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

namespace fs = std::filesystem;
using TestSupport::StylusPlayer;

// What the player at the device sees while a human turn waits for Done.
std::string Seen(UserInterface& ui) {
    std::ostringstream out;
    const BoardGrid board = Game::Instance().GameBoard().Snapshot();
    out << "board";
    for (unsigned row = 0; row < board.Rows(); ++row) {
        for (unsigned column = 0; column < board.Columns(); ++column)
            out << ' ' << board.Cell(row, column);
    }
    out << "\nrack";
    for (const TileToken& tile : ui.Screen().Turn().Tiles(TileSpot::Rack))
        out << ' ' << static_cast<int>(tile.letter) << (tile.IsJoker() ? "*" : "");
    out << "\nbag " << ui.Screen().StatusBar().BagCount() << "\nframe";
    for (const auto& [row, column] : ui.Screen().BoardView().LastMove())
        out << ' ' << row << ',' << column;
    out << "\ncaptions " << ui.Screen().StatusBar().LeftCaption().toStdString() << " | "
        << ui.Screen().StatusBar().RightCaption().toStdString() << '\n';
    return out.str();
}

// The rack as the game deals it, in the order of the seat's slots.
std::vector<TileToken> DealtOrder() {
    const LetterSet& letters = Settings::Instance().Letters();
    std::vector<TileToken> tiles;
    for (const int code : Game::Instance().PlayerAt(1)->Rack()) {
        if (code >= 0) {
            tiles.push_back({ToWide(letters.ShownLetter(code)),
                             static_cast<std::uint8_t>(code == letters.JokerCode())});
        }
    }
    return tiles;
}

class KillSessionTest : public ::testing::TestWithParam<QSize> {
protected:
    // Played in the handheld layout and in the desktop one.
    KillSessionTest() { TestSupport::SetSessionWindowSize(GetParam()); }
    ~KillSessionTest() override { TestSupport::SetSessionWindowSize({}); }

    // Plays `session` in a program of a child process; once the session has returned what the
    // player saw, the child is killed with SIGKILL where it stands. Returns that text.
    std::string PlayAndKill(const std::function<std::string(UserInterface&, StylusPlayer&)>& play) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no pipe";
            return {};
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            int status =
                TestSupport::RunProgram({"tessarix", "--register-install-dir", install.string()});
            bool ran = false;
            if (status == 0) {
                status = TestSupport::RunSession(
                    [&](UserInterface& ui, StylusPlayer& player) {
                        std::string seen = play(ui, player);
                        if (::testing::Test::HasFailure()) return;
                        seen.push_back('\0');
                        if (::write(pipeEnds[1], seen.data(), seen.size()) !=
                            static_cast<ssize_t>(seen.size())) {
                            return;
                        }
                        // Killed here, in the middle of the game.
                        for (;;)
                            ::pause();
                    },
                    ran);
            }
            ::_exit(3);
        }
        ::close(pipeEnds[1]);
        std::string seen;
        bool whole = false;
        while (!whole) {
            pollfd wait{pipeEnds[0], POLLIN, 0};
            if (::poll(&wait, 1, 4 * TestSupport::kHangGuardMs) <= 0) break;
            char buffer[4096];
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            seen.append(buffer, static_cast<std::size_t>(got));
            whole = !seen.empty() && seen.back() == '\0';
        }
        ::close(pipeEnds[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(whole) << "the child's session did not reach its end";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        if (whole) seen.pop_back();
        return seen;
    }

    TestSupport::FreshInstall fresh;
    const fs::path& install = fresh.Folder();
};

// Fresh install, the Russian interface, New game: Аня against the expert, Play, one move, the
// computer's reply, the rack shuffled; killed. The next start finds the settings and the game.
TEST_P(KillSessionTest, SettingsAndTheGameAsSeenOutliveAKill) {
    const std::string before = PlayAndKill([](UserInterface& ui, StylusPlayer& player) {
        // What the window manager does for a window that comes up: it gets the keyboard.
        ui.Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ui.Frame()));
        EXPECT_TRUE(player.ChooseMenuItem(Command::Russian));
        SettingsDlg& sheet = ui.SettingsSheet();
        EXPECT_TRUE(player.ChooseMenuItem(Command::NewGame));
        EXPECT_TRUE(sheet.IsOpen());
        EXPECT_TRUE(player.TypeOnKeyboard(sheet.FirstName(), QString::fromUtf8("Аня")));
        player.TurnToPage(3);
        EXPECT_TRUE(player.ChooseInCombo(sheet.Difficulty(), 3));  // expert
        QTest::mouseClick(sheet.PlayButton(3), Qt::LeftButton);
        EXPECT_FALSE(sheet.IsOpen());
        if (::testing::Test::HasFailure()) return std::string();

        Dictionary dictionary;
        dictionary.Load(Settings::Instance().DictionaryPath());
        EXPECT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
        EXPECT_NE(player.PlayTurn(Settings::Instance().Letters(), dictionary, 7).kind,
                  TestSupport::Turn::Kind::Failed);
        EXPECT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
        // Shuffled until the rack is in an order of the player's own, not the game's.
        for (int shuffle = 0;
             shuffle < 50 && ui.Screen().Turn().Tiles(TileSpot::Rack) == DealtOrder(); ++shuffle) {
            EXPECT_TRUE(player.ChooseMenuItem(Command::ShuffleRack));
        }
        EXPECT_NE(ui.Screen().Turn().Tiles(TileSpot::Rack), DealtOrder());
        return Seen(ui);
    });
    ASSERT_FALSE(HasFailure());

    const std::string settings = fresh.Read("settings.ini");
    for (const std::string& line :
         {"FirstPlayerName=" + Utf8ToCp1251("Аня") + "\n", std::string("Difficult=4\n"),
          std::string("InterfaceLanguage=russian\n")}) {
        EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;
    }

    bool ran = false;
    EXPECT_EQ(TestSupport::RunSession(
                  [&](UserInterface& ui, StylusPlayer& player) {
                      ASSERT_EQ(player.AwaitTurnOrResults(), StylusPlayer::Waited::HumanTurn);
                      EXPECT_EQ(Seen(ui), before) << fresh.Read(kRecordFileName);
                      EXPECT_EQ(ui.Frame().VisibleMenuBar(), ui.Menus().Russian().GetHandle());
                      // The sheet offers what was chosen; Cancel leaves the game alone.
                      SettingsDlg& sheet = ui.SettingsSheet();
                      ASSERT_TRUE(player.ChooseMenuItem(Command::NewGame));
                      ASSERT_TRUE(sheet.IsOpen());
                      EXPECT_EQ(sheet.FirstName()->text(), QString::fromUtf8("Аня"));
                      player.TurnToPage(3);
                      EXPECT_EQ(sheet.Difficulty()->currentIndex(), 3);
                      QTest::mouseClick(sheet.CancelButton(3), Qt::LeftButton);
                      EXPECT_FALSE(sheet.IsOpen());
                      EXPECT_TRUE(Game::Instance().IsRunning());
                  },
                  ran),
              0);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KillSessionTest,
                         ::testing::ValuesIn(TestSupport::SessionWindowSizes()),
                         TestSupport::SizeName);

}  // namespace
}  // namespace Tessarix
