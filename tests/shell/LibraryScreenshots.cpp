// Writes screenshots of the kept games for a developer to look at (not a test): the Game menu
// with its Games... item, the list, a game's replay at a turn in the middle and the statistics
// window, in both interface languages at 480 x 640 and 1280 x 720. The games are real: played
// through the controller at the normal level, the first seat then taken for a human's, kept at
// dates a day apart, one of them reviewed, beside a damaged file.
//
//   library_screenshots OUTPUT_FOLDER

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "game/Game.h"
#include "game/GameReview.h"
#include "game/KeptGames.h"
#include "game/RecordFile.h"
#include "gui/Application.h"
#include "library/GameReplay.h"
#include "screen/GamesWindow.h"
#include "screen/ReplayWindow.h"
#include "screen/StatisticsWindow.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "shell/MenuBarView.h"
#include "shell/UserInterface.h"
#include "support/FakeScreenLink.h"
#include "support/ScreenshotTool.h"

namespace {

using namespace Tessarix;

GameRecord Play(Settings& settings, LanguageKind language, std::uint32_t seed, Level level) {
    TextTable texts("english");
    Board board;
    GameOptions options;
    options.computerPause = std::chrono::milliseconds(0);
    options.keepRecord = false;
    options.bagClock = [seed] { return seed; };
    options.exchangeClock = [] { return 1234u; };
    Game game(board, settings, texts, options);
    TestSupport::FakeScreenLink link(game, settings);
    link.AutoCloseResults(true);
    game.SetScreen(&link);
    GameSettings s;
    s.firstPlayer = SeatKind::Computer;
    s.firstPlayerName = "Ann";
    s.secondPlayer = SeatKind::Computer;
    s.secondPlayerName = "2.computer";
    s.language = language;
    s.level = level;
    s.bagSize = 1;
    s.table = "Classic.tbl";
    s.rackSize = 7;
    settings.SetPending(s);
    game.StartGame();
    link.resultsSet.WaitFor(std::chrono::seconds(300));
    game.StopGame();
    game.SetScreen(nullptr);
    return game.Record();
}

void KeepGames(const TestSupport::TempDir& install) {
    Settings settings(InstallRegistry{true, install.Path().string()});
    const std::string folder = install.Folder() + "games/";
    const std::time_t start = 1765000000;  // December 2025
    std::uint32_t seed = 100;
    for (int i = 0; i < 12; ++i) {
        const LanguageKind language = i % 3 == 2 ? LanguageKind::Russian : LanguageKind::English;
        GameRecord record;
        // A computer takes a board joker back in another order than a human would, so a game
        // where it did does not replay as a human's: the next seed is played instead.
        do {
            record = Play(settings, language, seed++, i % 4 == 3 ? Level::Expert : Level::Normal);
            record.settings.seats[0].type = SeatKind::Human;
        } while (!ReplayKeptGame(record, install.Folder()).failure.empty());
        if (i % 5 == 4) record.settings.seats[0].name = "Boris";
        record.hints[0] = i % 3;
        const std::string name = KeepGame(folder, record, start + i * 86400);
        if (i == 10) {
            const std::optional<GameReview> review = ReviewRecordIn(record, install.Folder());
            if (review) NoteReview(folder, record, *review);
        }
        std::printf("kept %s\n", name.c_str());
    }
    install.Write("games/20251201-000000-0000000000000000.rec", "Tessarix game record 1\n");
}

void Shoot(const QString& out, const TestSupport::TempDir& install) {
    KeepGames(install);
    TestSupport::IdleGameControl game;
    for (const std::string language : {"english", "russian"}) {
        for (const QSize size : {QSize(480, 640), QSize(1280, 720)}) {
            Settings::DestroyInstance();
            std::ofstream(install.File("settings.ini"))
                << "FirstPlayer=human\nFirstPlayerName=Ann\nSecondPlayer=computer\n"
                   "SecondPlayerName=2.computer\nLanguage=english\nInterfaceLanguage="
                << language
                << "\nAmountLettersInPool=1\nTable=Classic.tbl\nDifficult=2\n"
                   "AmountLettersInHand=7\nUseCustomDictionary=1\n";
            GuiPrimitives::Application windows;
            auto ui = UserInterface::Build(windows, game);
            ui->Show();
            ui->Frame().resize(size);
            const QString name = QString("%1/%2-%3x%4")
                                     .arg(out)
                                     .arg(QString::fromStdString(language))
                                     .arg(size.width())
                                     .arg(size.height());
            // The Game menu with its Games... item.
            MenuBar& bar = language == "english" ? ui->Menus().English() : ui->Menus().Russian();
            QTest::mouseClick(bar.View()->Button(0), Qt::LeftButton);
            QCoreApplication::processEvents();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-menu.png");
            bar.View()->Menus().at(0)->close();

            GamesWindow& games = ui->Games();
            games.OpenGames();
            games.List()->setCurrentItem(games.List()->topLevelItem(1));
            TestSupport::SaveScreenshot(ui->Frame(), name + "-games.png");

            games.Close();
            games.List()->setCurrentItem(games.List()->topLevelItem(1));
            ui->Replay().OpenReplay(ReplayOfRecord(
                ReadRecordFile(install.Folder() + "games/" + games.Library().games[1].file),
                install.Folder()));
            ui->Replay().Slider()->setValue(ui->Replay().Slider()->maximum() / 2);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-replay.png");
            ui->Replay().Close();

            ui->Statistics().OpenStatistics(games.Library().games);
            ui->Statistics().ShowPlayer("Ann");
            TestSupport::SaveScreenshot(ui->Frame(), name + "-statistics.png");
            ui->Statistics().Close();
            ui.reset();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return TestSupport::RunScreenshotTool(
        argc, argv, "library_screenshots",
        {"Classic.tbl", "english.dic", "russian.dic", "english.leaves", "russian.leaves"}, Shoot);
}
