// Take back from the Game menu and Ctrl+Z: the game takes back when it can, and says why not
// otherwise; the scoresheet marks where turns were taken back, in both interface languages.

#include <QMenu>
#include <QTest>

#include <algorithm>

#include "ShellFixture.h"
#include "settings/TextIds.h"
#include "shell/CommandIds.h"
#include "shell/InterfaceText.h"
#include "shell/Startup.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

using TestSupport::FindAction;

class TakeBackCommandTest : public TestSupport::ShellFixture {
protected:
    void Start(const std::string& interfaceLanguage = "english") {
        Install(interfaceLanguage);
        application.SetAccelerators(ProgramAccelerators());
        ui = UserInterface::Build(application, game);
        ui->Show();
        ui->Hooks().cancelDrag = [this] { game.calls.push_back("cancelDrag"); };
    }
    // The Take back item of the visible bar, as a click on it would choose it.
    void ChooseTakeBack() {
        MenuBar& english = ui->Menus().English();
        MenuBar& bar =
            ui->Frame().VisibleMenuBar() == english.GetHandle() ? english : ui->Menus().Russian();
        QList<QAction*> actions;
        for (QMenu* menu : bar.View()->Menus())
            actions += menu->actions();
        QAction* action = FindAction(actions, Command::TakeBack);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    Application application;
    std::unique_ptr<UserInterface> ui;
};

struct CommandCase {
    TakeBackCheck check;
    int reason;  // the box's text; 0: no box, the game takes back
};

TEST_F(TakeBackCommandTest, TakesBackWhenTheGameCanAndSaysWhyNotOtherwise) {
    const CommandCase cases[] = {
        {TakeBackCheck::Allowed, 0},
        {TakeBackCheck::NoGame, Text::TakeBackNoGame},
        {TakeBackCheck::NoTurnYet, Text::TakeBackNoTurnYet},
        {TakeBackCheck::GameOver, Text::TakeBackGameOver},
        {TakeBackCheck::ComputersOnly, Text::TakeBackComputersOnly},
        {TakeBackCheck::NotYourTurn, Text::TakeBackNotYourTurn},
    };
    Start("russian");
    for (const CommandCase& c : cases) {
        for (const bool byKeys : {false, true}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.check) << " keys " << byKeys);
            game.takeBack = c.check;
            game.calls.clear();
            boxes.shown.clear();
            if (byKeys) {
                QTest::keyClick(ui->Main().GetHandle(), Qt::Key_Z, Qt::ControlModifier);
            } else {
                ChooseTakeBack();
            }
            // A dragged tile goes back first, whatever follows.
            ASSERT_FALSE(game.calls.empty());
            EXPECT_EQ(game.calls.front(), "cancelDrag");
            const bool takenBack =
                std::find(game.calls.begin(), game.calls.end(), "TakeBack") != game.calls.end();
            EXPECT_EQ(takenBack, c.reason == 0);
            if (c.reason == 0) {
                EXPECT_TRUE(boxes.shown.empty());
                continue;
            }
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, InterfaceText(c.reason));
            EXPECT_EQ(boxes.shown[0].caption, QString::fromUtf8("Взять ход назад"));
        }
    }
}

// Each take-back is a line at its place among the turns, its count in the form it asks for.
TEST_F(TakeBackCommandTest, TheScoresheetMarksTheTurnsTakenBack) {
    GameRecord record;
    record.settings.seats[0] = {SeatKind::Human, 2, "Ann"};
    record.settings.seats[1] = {SeatKind::Human, 2, "Bob"};
    for (int turn = 0; turn < 3; ++turn) {
        RecordTurn pass;
        pass.seat = turn % 2 + 1;
        record.turns.push_back(pass);
    }
    record.takeBacks = {{0, 2, 5}, {1, 1, 2}, {1, 2, 1}, {3, 1, 21}};

    struct Expected {
        const char* language;
        std::vector<const char*> lines;  // in order, with the turns between them
    };
    const Expected expected[] = {
        {"english",
         {"Bob took back 5 turns", "1 Ann", "Ann took back 2 turns", "Bob took back 1 turn",
          "2 Bob", "3 Ann", "Ann took back 21 turns"}},
        {"russian",
         {"Bob: взято назад 5 ходов", "1 Ann", "Ann: взяты назад 2 хода", "Bob: взят назад 1 ход",
          "2 Bob", "3 Ann", "Ann: взят назад 21 ход"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.language);
        Start(e.language);
        ui->Scoresheet().SetRecord(record, {});
        ui->Scoresheet().OpenSheet();
        const QString text = ui->Scoresheet().Text().simplified();
        qsizetype at = 0;
        for (const char* line : e.lines) {
            const qsizetype found = text.indexOf(QString::fromUtf8(line), at);
            EXPECT_GE(found, at) << line << " in " << text.toStdString();
            if (found >= 0) at = found + 1;
        }
        ui->Scoresheet().Close();
        ui.reset();
        Settings::DestroyInstance();
    }
}

}  // namespace
}  // namespace Tessarix
