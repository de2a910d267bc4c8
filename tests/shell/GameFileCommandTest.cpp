// Open… and Export… of the Game menu: another program's GCG file opens in the replay window
// with its marks and the file's scores beside ours; a file that cannot be read gives a box with
// its line and opens nothing; the game on the scoresheet is exported and reads back the same.

#include <QPushButton>
#include <QTest>

#include <fstream>

#include "ShellFixture.h"
#include "game/RecordFile.h"
#include "gui/FileChooser.h"
#include "records/GcgReader.h"
#include "settings/TextIds.h"
#include "shell/CommandIds.h"
#include "shell/InterfaceText.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

using TestSupport::FindAction;

class GameFileCommandTest : public TestSupport::ShellFixture {
protected:
    void Start(const std::string& interfaceLanguage = "english") {
        Install(interfaceLanguage);
        std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/english.dic",
                                   install.Path() / "english.dic");
        ui = UserInterface::Build(application, game);
        ui->Show();
    }
    void TearDown() override {
        SetFileChooser(nullptr);
        ui.reset();
        ShellFixture::TearDown();
    }
    // The item of the English Game menu, as a click would choose it, with the file dialog
    // answering `path`.
    void Choose(int command, const std::string& path) {
        SetFileChooser([this, path](const FileChoice& choice) {
            choices.push_back(choice);
            return QString::fromStdString(path);
        });
        QList<QAction*> actions;
        for (QMenu* menu : ui->Menus().English().View()->Menus())
            actions += menu->actions();
        QAction* action = FindAction(actions, command);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    Application application;
    std::unique_ptr<UserInterface> ui;
    std::vector<FileChoice> choices;
};

TEST_F(GameFileCommandTest, AnotherProgramsGameOpensTurnByTurnWithItsMarks) {
    Start();
    install.Write("club.gcg",
                  "#character-encoding UTF-8\r\n#player1 Ann Ann Smith\r\n#player2 Bob Bob\r\n"
                  ">Ann: AEINRST 8D RETAINS +66 66\r\n#note Opening bingo\r\n"
                  ">Bob: CDLNOXV J4 CLOX. +14 14\r\n>Bob: CDLNOUV -- -14 0\r\n");
    Choose(Command::OpenGame, install.File("club.gcg"));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_FALSE(choices[0].save);
    EXPECT_EQ(choices[0].title, InterfaceText(Text::GcgOpenTitle));
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
    ASSERT_TRUE(ui->Replay().IsOpen());
    EXPECT_EQ(ui->Replay().Turn(), 3);
    EXPECT_EQ(ui->Replay().Game().names[0], "Ann Smith");

    // Another program's game is not ours to review as a record or to export.
    EXPECT_TRUE(ui->Replay().ReviewButton()->isVisible());
    EXPECT_FALSE(ui->Replay().ExportButton()->isVisible());

    ui->Replay().ShowTurn(1);
    EXPECT_EQ(ui->Replay().TurnLine(), "Turn 1 of 3   Ann Smith 8 : 0 Bob");
    QString text = ui->Replay().Text();
    EXPECT_TRUE(text.contains("in the file: 66 : 0")) << text.toStdString();
    EXPECT_TRUE(text.contains("RETAINS 8")) << text.toStdString();
    EXPECT_TRUE(text.contains("Note: Opening bingo")) << text.toStdString();
    ui->Replay().ShowTurn(2);
    text = ui->Replay().Text();
    EXPECT_TRUE(text.contains("not in our dictionary: CLOXS")) << text.toStdString();
    ui->Replay().ShowTurn(3);
    EXPECT_TRUE(ui->Replay().Text().contains("move withdrawn"));
}

TEST_F(GameFileCommandTest, AFileThatCannotBeReadSaysWhereAndOpensNothing) {
    Start("russian");
    install.Write("bad.gcg", ">A: AEINRST 8D RETAINS +66 66\nhello\n");
    Choose(Command::OpenGame, install.File("bad.gcg"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromStdString(install.File("bad.gcg"))));
    EXPECT_TRUE(boxes.shown[0].text.contains("line 2:")) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Не удалось прочитать игру"));
    EXPECT_FALSE(ui->Replay().IsOpen());
    // A cancelled dialog does nothing at all.
    Choose(Command::OpenGame, "");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(ui->Replay().IsOpen());
}

TEST_F(GameFileCommandTest, TheGameOnTheScoresheetIsExportedAndReadsBack) {
    Start();
    Choose(Command::ExportGame, install.File("none.gcg"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, InterfaceText(Text::GcgNoGame));
    EXPECT_TRUE(choices.empty());

    GameRecord record;
    record.settings.table = "Classic.tbl";
    record.settings.seats[0].name = "Ann";
    record.settings.seats[1] = {SeatKind::Computer, 3, "2.computer"};
    record.seed = 9;
    record.deal[0] = {0, 4, 8, 13, 17, 18, 19};
    record.deal[1] = {1, 2, 3, 5, 6, 7, 9};
    RecordTurn pass;
    pass.rack = record.deal[0];
    record.turns = {pass};
    ui->Scoresheet().SetRecord(record, {});
    Choose(Command::ExportGame, install.File("game"));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_TRUE(choices[0].save);
    EXPECT_TRUE(choices[0].suggested.endsWith(".gcg"));
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The name chosen without an ending gets ".gcg".
    const ImportedGame read = ReadGcgFile(install.File("game.gcg"));
    ASSERT_TRUE(read.record.has_value());
    EXPECT_EQ(*read.record, record);
    // Opened again it is a game of ours, replayed through the rules as a kept game is: this
    // one's deal is not what its seed deals, so it shows the deal, says why it stops there and is
    // not reviewed; it can still be exported.
    Choose(Command::OpenGame, install.File("game.gcg"));
    ASSERT_TRUE(ui->Replay().IsOpen());
    ASSERT_TRUE(ui->Replay().Game().record.has_value());
    EXPECT_EQ(*ui->Replay().Game().record, record);
    EXPECT_EQ(ui->Replay().TurnLine(), "Before the first turn   Ann 0 : 0 computer2");
    EXPECT_EQ(ui->Replay().Game().failure,
              "The game cannot be shown past turn 0: the deal of "
              "seat 1 is not what the seed deals");
    EXPECT_FALSE(ui->Replay().ReviewButton()->isEnabled());
    EXPECT_TRUE(ui->Replay().ExportButton()->isVisible());
    ui->Replay().Close();
    choices.clear();

    // A folder that cannot be written to: a box, and nothing left behind.
    Choose(Command::ExportGame, install.File("missing/game.gcg"));
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.shown.back().text.toStdString();
    EXPECT_EQ(boxes.shown[1].text,
              InterfaceText(Text::GcgCannotWrite)
                  .arg(QString::fromStdString(install.File("missing/game.gcg"))));
}

}  // namespace
}  // namespace Tessarix
