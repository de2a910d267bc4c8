// The kept games in the program: Game > Games... lists them, a game opens in its replay, the
// review started there is noted beside the game, Delete removes one, the box turns keeping off,
// and Statistics shows a player's figures.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

#include "ShellFixture.h"
#include "game/KeptGames.h"
#include "game/RecordFile.h"
#include "gui/DeviceFrame.h"
#include "gui/FileChooser.h"
#include "gui/TitleStrip.h"
#include "records/GcgReader.h"
#include "screen/BoardPicture.h"
#include "screen/GamesWindow.h"
#include "screen/ReplayWindow.h"
#include "screen/ReviewWindow.h"
#include "screen/ScoreChart.h"
#include "screen/StatisticsWindow.h"
#include "shell/CommandIds.h"
#include "shell/UserInterface.h"
#include "support/ReviewedGame.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// The tests drive the built program as a player would. Start puts saved games on disk and then
// builds the interface, Choose triggers a menu command, and the tests click the buttons of the
// windows that open and read back their texts and the files on disk. They share the install
// folder, the interface in ui, the fixture's recorded message boxes and the file names KeepGame
// gave back. Times are built as local time, so the expected texts don't depend on the machine's
// time zone: At(18, 10) is the row that begins 2026-12-18 10:00.
std::time_t At(int day, int hour) {
    std::tm local{};
    // Years count from 1900 and months from 0, so 126 and 11 stand for December 2026.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = day;
    local.tm_hour = hour;
    // A negative value lets mktime work out whether summer time applies. The zero from the
    // initializer would claim standard time, which can shift the hour where December falls in
    // summer time.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

class GamesWindowTest : public TestSupport::ShellFixture {
protected:
    // Two games of the record in ReviewedGame.h (Ann 19 : Bob 0), the later one Cleo's, and a
    // damaged file.
    void Start(const std::string& interfaceLanguage) {
        Install(interfaceLanguage);
        TestSupport::WriteReviewedGameFiles(install);
        GameRecord record = TestSupport::ReviewedGame();
        record.finished = true;
        annGame = KeepGame(Folder(), record, At(17, 9));
        // Only the name and the time differ from Ann's game, so both rows show the same opponent
        // and score, and the later time puts Cleo in row 0 and Ann in row 1.
        record.settings.seats[0].name = "Cleo";
        cleoGame = KeepGame(Folder(), record, At(18, 10));
        // The file has the first line of a record and nothing after it. It must appear in the
        // list's note of skipped files and not as a row.
        install.Write("games/20261201-000000-0000000000000000.rec", "Tessarix game record 1\n");
        ui = UserInterface::Build(application, game);
        ui->Show();
    }
    std::string Folder() const { return install.Folder() + "games/"; }
    // The action is triggered directly, without opening a menu. The visible bar is found by
    // comparing handles, so the same command works in either interface language.
    void Choose(int command) {
        QList<QAction*> actions;
        MenuBar& bar = ui->Frame().VisibleMenuBar() == ui->Menus().English().GetHandle()
                           ? ui->Menus().English()
                           : ui->Menus().Russian();
        for (QMenu* menu : bar.View()->Menus())
            actions += menu->actions();
        QAction* action = TestSupport::FindAction(actions, command);
        // The fatal assertion returns from Choose alone, before the null action is used; the
        // calling test goes on.
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    void ChooseRow(int row) {
        QTreeWidget* list = ui->Games().List();
        list->setCurrentItem(list->topLevelItem(row));
    }
    // The OK button belongs to the frame's title strip and not to one window, so a click goes to
    // whichever window holds it at that moment. Two calls in a row therefore close two windows,
    // one beneath the other.
    void PressOk() { QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton); }

    // Members are destroyed in reverse order, so ui goes before the application it was built with.
    Application application;
    std::unique_ptr<UserInterface> ui;
    std::string annGame;
    std::string cleoGame;
};

TEST_F(GamesWindowTest, ListsTheKeptGamesNewestFirstAndNarrowsThemByPlayer) {
    const struct {
        const char* language;
        const char* cleoRow;
        const char* annRow;
        const char* skipped;
    } cases[] = {
        {"english", "2026-12-18 10:00 | Cleo \u2013 Bob | English | 19 : 0 | Cleo",
         "2026-12-17 09:00 | Ann \u2013 Bob | English | 19 : 0 | Ann",
         "Files that could not be read were skipped: 20261201-000000-0000000000000000.rec"},
        {"russian", "2026-12-18 10:00 | Cleo \u2013 Bob | англ. | 19 : 0 | Cleo",
         "2026-12-17 09:00 | Ann \u2013 Bob | англ. | 19 : 0 | Ann",
         "Пропущены файлы, которые не удалось прочитать: 20261201-000000-0000000000000000.rec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Start(c.language);
        Choose(Command::Games);
        GamesWindow& games = ui->Games();
        ASSERT_TRUE(games.IsOpen());
        EXPECT_EQ(games.GetHandle()->geometry(), ui->Frame().FullScreenArea());
        EXPECT_EQ(games.Rows(),
                  QStringList({QString::fromUtf8(c.cleoRow), QString::fromUtf8(c.annRow)}));
        EXPECT_EQ(games.Notes()->text(), QString::fromUtf8(c.skipped));
        EXPECT_TRUE(games.Notes()->isVisible());
        // The search ignores case and looks inside names: "aN" finds Ann but not Cleo, while "bob"
        // finds both games through the second seat.
        games.Search()->setText("aN");
        EXPECT_EQ(games.Rows(), QStringList({QString::fromUtf8(c.annRow)}));
        games.Search()->setText("bob");
        EXPECT_EQ(games.Rows().size(), 2);
        PressOk();
        EXPECT_FALSE(games.IsOpen());
        // Each pass needs a fresh program: the interface goes first, then the settings singleton,
        // then the kept files, so that the next Start lists only the two games it writes itself.
        ui.reset();
        Settings::DestroyInstance();
        std::filesystem::remove_all(Folder());
    }
}

// The replay shows the board after the turn the slider chooses, with the turn and the scores;
// Export… writes the kept game as a GCG file that reads back to its record; its review is noted
// beside the kept game, and OK goes back to the list.
TEST_F(GamesWindowTest, AGameOpensInItsReplayFromWhichTheReviewStarts) {
    Start("english");
    Choose(Command::Games);
    ChooseRow(1);  // Ann's
    QTest::mouseClick(ui->Games().OpenButton(), Qt::LeftButton);
    ReplayWindow& replay = ui->Replay();
    ASSERT_TRUE(replay.IsOpen());
    EXPECT_FALSE(ui->Games().IsOpen());
    // The slider has one more position than there are turns: 0 is the board before the first turn
    // and 7 the board after the last, where the replay opens.
    EXPECT_EQ(replay.Slider()->maximum(), 7);
    EXPECT_EQ(replay.Slider()->value(), 7);
    EXPECT_EQ(replay.TurnLine(), "Turn 7 of 7   Ann 19 : 0 Bob");
    const LetterSet& letters = LetterSet::English();
    EXPECT_EQ(CellLetter(replay.Board()->Board().Cell(4, 1)), letters.LetterCode('A'));

    // Moving back from 7 to 1 must take later letters off again: F from the first turn stays at
    // (3, 1), while the A at (4, 1) is gone.
    replay.Slider()->setValue(1);
    EXPECT_EQ(replay.TurnLine(), "Turn 1 of 7   Ann 6 : 0 Bob");
    EXPECT_EQ(CellLetter(replay.Board()->Board().Cell(3, 1)), letters.LetterCode('F'));
    EXPECT_TRUE(replay.Board()->Board().IsEmpty(4, 1));
    replay.Slider()->setValue(0);
    EXPECT_TRUE(replay.Board()->Board().IsEmpty(3, 1));
    // The text still names FAX with the slider at 0, so it covers the whole game and not just the
    // turns up to the slider.
    EXPECT_TRUE(replay.Text().contains("FAX 13"));

    ASSERT_TRUE(replay.ExportButton()->isVisible());
    // The chosen name has no extension, yet the file is read back as ann.gcg, so the export has to
    // add it.
    SetFileChooser(
        [this](const FileChoice&) { return QString::fromStdString(install.File("ann")); });
    QTest::mouseClick(replay.ExportButton(), Qt::LeftButton);
    // The chooser captures this fixture, so it must not stay installed after the test.
    SetFileChooser(nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    const ImportedGame exported = ReadGcgFile(install.File("ann.gcg"));
    ASSERT_TRUE(exported.record.has_value());
    EXPECT_EQ(*exported.record, ReadRecordFile(Folder() + annGame));
    EXPECT_TRUE(replay.IsOpen());

    QTest::mouseClick(replay.ReviewButton(), Qt::LeftButton);
    ReviewWindow& review = ui->Review();
    ASSERT_TRUE(review.IsOpen());
    // The review runs while the event loop goes on, and its note can be read only once the work is
    // done. qWaitFor keeps handling events for up to a minute.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !review.IsWorking(); }, 60000));
    // Cutting the four characters of ".rec" gives the shared stem, so the note lies beside its
    // game as the same name with ".review".
    const std::string note =
        install.Read("games/" + annGame.substr(0, annGame.size() - 4) + ".review");
    // The reviewed game's figures (tests/support/ReviewedGame.h): no best move played, 13 + 12 +
    // 12 + 12 points missed.
    EXPECT_EQ(note,
              "Tessarix game review 1\nseat 1 turns 4 best 0 missed 49\n"
              "seat 2 turns 0 best 0 missed 0\n");
    PressOk();
    EXPECT_TRUE(replay.IsOpen());
    PressOk();
    EXPECT_TRUE(ui->Games().IsOpen());
}

TEST_F(GamesWindowTest, DeleteAsksAndRemovesTheGameAndTheBoxTurnsKeepingOff) {
    Start("english");
    Choose(Command::Games);
    GamesWindow& games = ui->Games();
    ChooseRow(0);  // Cleo's
    // The answers are used in order: the first press is refused and must leave the file, the
    // second is confirmed and must remove it.
    boxes.answers = {AnswerNo, AnswerYes};
    QTest::mouseClick(games.DeleteButton(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(Folder() + cleoGame));
    ChooseRow(0);
    QTest::mouseClick(games.DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains("2026-12-18 10:00, Cleo"));
    EXPECT_FALSE(std::filesystem::exists(Folder() + cleoGame));
    EXPECT_TRUE(std::filesystem::exists(Folder() + annGame));
    EXPECT_EQ(games.Rows().size(), 1);

    EXPECT_TRUE(games.KeepBox()->isChecked());
    games.KeepBox()->click();
    EXPECT_FALSE(Settings::Instance().KeepGames());
    // The click changes the setting in memory; saving explicitly lets the test check the line in
    // the file too.
    Settings::Instance().SaveSettings();
    EXPECT_NE(install.Read("settings.ini").find("KeepGames=0\n"), std::string::npos);
}

TEST_F(GamesWindowTest, StatisticsShowEachHumanPlayersFigures) {
    Start("russian");
    Choose(Command::Games);
    QTest::mouseClick(ui->Games().StatisticsButton(), Qt::LeftButton);
    StatisticsWindow& statistics = ui->Statistics();
    ASSERT_TRUE(statistics.IsOpen());
    ASSERT_EQ(statistics.Players()->count(), 2);  // Bob is the computer
    EXPECT_EQ(statistics.Players()->itemText(0), "Ann");
    statistics.ShowPlayer("Cleo");
    // Runs of spaces and line breaks become single spaces, so a label and its two figures can be
    // matched as one string. With a single game both figures are equal, as in 19.0 and 19.0.
    const QString text = statistics.Text().simplified();
    for (const char* expected :
         {"Партии 1 1", "Победы 1 1", "Средний счёт 19.0 19.0", "Лучший ход 13 FAX 13 FAX",
          "Обмены 1 1", "Рейтинг против компьютера: "}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
            << expected << " in " << text.toStdString();
    }
    EXPECT_EQ(statistics.Chart()->Scores().size(), 1u);
    PressOk();
    EXPECT_TRUE(ui->Games().IsOpen());
}

}  // namespace
}  // namespace Tessarix
