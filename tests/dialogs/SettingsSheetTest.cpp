// The settings sheet, driven as a player would: its copy of the settings, what each way of
// closing writes to the pending settings, and the new game that Play starts.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>

#include "DialogsFixture.h"
#include "dialogs/SoftKeyboard.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// Tests call Start() or Restart() first, and the sheet is then reached through ui. Sheet() asks ui
// for the dialog on each call, so it keeps working after a test has reset ui and started again,
// where a stored reference would dangle.
class SettingsSheetTest : public TestSupport::DialogsFixture {
protected:
    SettingsDlg& Sheet() { return ui->SettingsSheet(); }

    // Opens the sheet and turns to every page with a tap on its tab.
    void OpenAndVisitAll() {
        // The controls of pages 1 to 3 do not exist until their page has been turned to:
        // PoolSize() is null before that. Tests that touch several pages therefore come through
        // here first. The loop begins at 1 because Open() already shows page 0, and the sheet is
        // left on page 0 again.
        Sheet().Open();
        QTabBar* bar = Sheet().Tabs()->tabBar();
        for (int page = 1; page < SettingsDlg::kPageCount; ++page)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        Sheet().TurnTo(0);
    }
    void CopyTable(const char* name) {
        // Without copy options copy_file throws when the target exists, so a test that loops over
        // one install folder must check before it copies the same table again.
        std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/" + name,
                                   install.Path() / name);
    }
    GameSettings Pending() { return Settings::Instance().Pending(); }
};

// Every value the sheet edits, as the pages show them.
struct Shown {
    // Choices are held as zero-based list positions, not as stored values: difficulty 2 is
    // Level::Hard, stored as 3, and hand 0 is a rack of 5 letters. The brace lists in ShownValues
    // and in the tests fill the fields by position, so swapping two of the int fields would still
    // compile and compare the wrong values.
    int firstType, secondType;
    QString firstName, secondName;
    int pool, hand, language;
    bool useMyDictionary;
    QString table;
    int difficulty;
};

// Reads controls from all four pages without null checks, so each page must have been visited
// since the sheet was opened; OpenAndVisitAll sees to that.
Shown ShownValues(SettingsDlg& sheet) {
    return {sheet.FirstType()->currentIndex(), sheet.SecondType()->currentIndex(),
            sheet.FirstName()->text(),         sheet.SecondName()->text(),
            sheet.PoolSize()->currentIndex(),  sheet.HandSize()->currentIndex(),
            sheet.Language()->currentIndex(),  sheet.UseMyDictionary()->isChecked(),
            sheet.Table()->currentText(),      sheet.Difficulty()->currentIndex()};
}

void ExpectShown(SettingsDlg& sheet, const Shown& expected) {
    // The fields are compared one by one with EXPECT, so a failure names the control that is wrong
    // and the rest are still checked.
    const Shown shown = ShownValues(sheet);
    EXPECT_EQ(shown.firstType, expected.firstType);
    EXPECT_EQ(shown.secondType, expected.secondType);
    EXPECT_EQ(shown.firstName, expected.firstName);
    EXPECT_EQ(shown.secondName, expected.secondName);
    EXPECT_EQ(shown.pool, expected.pool);
    EXPECT_EQ(shown.hand, expected.hand);
    EXPECT_EQ(shown.language, expected.language);
    EXPECT_EQ(shown.useMyDictionary, expected.useMyDictionary);
    EXPECT_EQ(shown.table, expected.table);
    EXPECT_EQ(shown.difficulty, expected.difficulty);
}

TEST_F(SettingsSheetTest, ThePagesShowTheActiveSettingsInTheInterfaceLanguage) {
    CopyTable("Twin.tbl");
    // The interface language and the language of the game's words are separate settings. Here the
    // captions are Russian while the Language box stays at 0, which is English.
    Start("russian", {{"SecondPlayerName", "Robo"},
                      {"AmountLettersInPool", "2"},
                      {"Table", "Twin.tbl"},
                      {"Difficult", "3"},
                      {"UseCustomDictionary", "0"}});
    OpenAndVisitAll();
    // The stored name Robo does not appear: the second player is a computer (type 1), so its field
    // shows the generated name for row 2. Difficulty 3 is shown at position 2, because levels are
    // stored from 1 and listed from 0, while the pool value 2 is itself the position.
    ExpectShown(Sheet(), {0, 1, "1.human", "компьютер2", 2, 2, 0, false, "Близнецы", 2});
    EXPECT_EQ(Sheet().Tabs()->tabText(1), "Фишки");
    EXPECT_EQ(Sheet().PlayButton(3)->text(), "Играть");
    EXPECT_EQ(Sheet().CancelButton(2)->text(), "Отмена");
    EXPECT_EQ(Sheet().PoolSize()->itemText(2), "в избытке");
    // The list holds the tables found in the install folder, here Classic and the copied Twin.
    EXPECT_EQ(Sheet().Table()->count(), 2);
    EXPECT_FALSE(Sheet().SecondName()->isEnabled());
    EXPECT_EQ(ui->Frame().Title()->OkButton()->isVisible(), true);
}

// The sheet's caption and the shipped boards go by their names in the interface language; a
// board of the player's own by its file name. Play stores the file name all the same.
TEST_F(SettingsSheetTest, TheCaptionAndTheBoardNamesAreInTheInterfaceLanguage) {
    // The Russian names are not in alphabetical order: the list keeps the order of the file names
    // in both languages. That is why position 4 is Twin.tbl in either case.
    const struct {
        const char* language;
        const char* caption;
        std::vector<const char*> boards;  // in the order of the list, by file name
    } cases[] = {
        {"english", "Options", {"Classic", "Diamond", "Grand", "My board", "Twin"}},
        {"russian", "Настройки", {"Классика", "Ромб", "Гигант", "My board", "Близнецы"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        for (const char* table : {"Diamond.tbl", "Grand.tbl", "Twin.tbl"}) {
            // The install folder outlives the loop, so in the second pass the tables are already
            // there and a plain copy would throw.
            if (!std::filesystem::exists(install.Path() / table)) CopyTable(table);
        }
        // The contents of Classic under a file name that has no translation, so the list has to
        // show the file name itself.
        install.Write("My board.tbl", install.Read("Classic.tbl"));
        Start(c.language);
        OpenAndVisitAll();
        EXPECT_EQ(ui->Frame().Title()->Title(), QString::fromUtf8(c.caption));
        QStringList shown;
        for (int i = 0; i < Sheet().Table()->count(); ++i)
            shown << Sheet().Table()->itemText(i);
        QStringList expected;
        for (const char* board : c.boards)
            expected << QString::fromUtf8(board);
        EXPECT_EQ(shown, expected);
        Sheet().Table()->setCurrentIndex(4);
        QTest::mouseClick(Sheet().PlayButton(3), Qt::LeftButton);
        EXPECT_EQ(Pending().table, "Twin.tbl");
        // Each language needs a fresh start. The interface goes first, so that no dialog outlives
        // the settings it writes to.
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(SettingsSheetTest, ConfirmAfterCancelKeepsTheLastConfirmedValues) {
    CopyTable("Twin.tbl");
    Start();
    OpenAndVisitAll();
    // Nine of the ten shown values are changed, spread over the four pages; the first player's
    // type stays human. Play is then pressed on page 2, which shows that any one page's button
    // stores the edits of the others as well.
    Sheet().FirstName()->setText("Anna");
    Sheet().SecondType()->setCurrentIndex(0);
    Sheet().SecondName()->setText("Boris");
    Sheet().PoolSize()->setCurrentIndex(2);
    Sheet().HandSize()->setCurrentIndex(0);
    Sheet().Language()->setCurrentIndex(1);
    Sheet().UseMyDictionary()->setChecked(false);
    Sheet().Table()->setCurrentIndex(1);
    Sheet().Difficulty()->setCurrentIndex(2);
    QTest::mouseClick(Sheet().PlayButton(2), Qt::LeftButton);
    // Starts from the default settings and sets what the sheet edits, so the comparison also
    // catches a change to a field this test never touched. Positions become values here: hand 0 is
    // a rack of 5, difficulty 2 is Level::Hard, language 1 is Russian.
    GameSettings confirmed;
    confirmed.firstPlayer = SeatKind::Human;
    confirmed.firstPlayerName = "Anna";
    confirmed.secondPlayer = SeatKind::Human;
    confirmed.secondPlayerName = "Boris";
    confirmed.language = LanguageKind::Russian;
    confirmed.bagSize = 2;
    confirmed.table = "Twin.tbl";
    confirmed.level = Level::Hard;
    confirmed.rackSize = 5;
    confirmed.useCustomDictionary = false;
    EXPECT_EQ(Pending(), confirmed);

    // Every page changed again, then cancelled.
    OpenAndVisitAll();
    // Nearly every control gets a value different from the confirmed one, so anything that leaks
    // through Cancel shows up either in the pending settings or when the sheet is next opened.
    Sheet().FirstType()->setCurrentIndex(1);
    Sheet().SecondName()->setText("Zoe");
    Sheet().PoolSize()->setCurrentIndex(0);
    Sheet().HandSize()->setCurrentIndex(1);
    Sheet().Language()->setCurrentIndex(0);
    Sheet().UseMyDictionary()->setChecked(true);
    Sheet().Table()->setCurrentIndex(0);
    Sheet().Difficulty()->setCurrentIndex(0);
    QTest::mouseClick(Sheet().CancelButton(1), Qt::LeftButton);
    EXPECT_EQ(Pending(), confirmed);

    OpenAndVisitAll();
    // The sheet shows the confirmed values again, not the cancelled ones. Pressing Play without an
    // edit must then store the same settings once more.
    ExpectShown(Sheet(), {0, 0, "Anna", "Boris", 2, 0, 1, false, "Twin", 2});
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_EQ(Pending(), confirmed);
    // The first Play finds no game running and just starts one. Cancel adds no call. The last Play
    // has to stop the game begun by the first before it starts its own.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"StartGame", "StopGame", "StartGame"}));
}

// The expert is the fourth level, named in the interface language, and stored as 4.
TEST_F(SettingsSheetTest, TheExpertLevelIsOfferedShownAndChosen) {
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"english", "expert"}, {"russian", "эксперт"}};
    for (const auto& c : cases) {
        Start(c.language, {{"Difficult", "4"}});
        OpenAndVisitAll();
        ASSERT_EQ(Sheet().Difficulty()->count(), 4) << c.language;
        EXPECT_EQ(Sheet().Difficulty()->itemText(3), QString::fromUtf8(c.name));
        EXPECT_EQ(Sheet().Difficulty()->currentIndex(), 3);
        // The level is moved to easy and stored first, so that finding Expert afterwards proves it
        // came from the choice and not from the value the test started with.
        Sheet().Difficulty()->setCurrentIndex(0);
        QTest::mouseClick(Sheet().PlayButton(3), Qt::LeftButton);
        EXPECT_EQ(Pending().level, Level::Easy);
        OpenAndVisitAll();
        Sheet().Difficulty()->setCurrentIndex(3);
        QTest::mouseClick(Sheet().PlayButton(3), Qt::LeftButton);
        EXPECT_EQ(Pending().level, Level::Expert) << c.language;
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(SettingsSheetTest, PagesNotVisitedKeepTheirCopies) {
    CopyTable("Twin.tbl");
    // A table that is gone: page 3 shows the first table, and its copy keeps it from then on.
    Start("english", {{"Table", "Gone.tbl"}, {"AmountLettersInHand", "6"}});
    // Pages 0, 1 and 3 are visited and page 2 is not. On page 1 just the pool is changed, so the
    // rack of 6 has to pass through unchanged.
    Sheet().Open();
    Sheet().TurnTo(1);
    Sheet().PoolSize()->setCurrentIndex(0);
    Sheet().TurnTo(3);
    EXPECT_EQ(Sheet().Table()->currentText(), "Classic");
    QTest::mouseClick(Sheet().PlayButton(3), Qt::LeftButton);
    EXPECT_EQ(Pending().bagSize, 0);
    EXPECT_EQ(Pending().rackSize, 6);
    EXPECT_EQ(Pending().table, "Classic.tbl");

    // Only page 0 this time: the rest comes from the copy, not from the active settings.
    Settings::Instance().SetPending(Settings::Instance().Active());
    Sheet().Open();
    EXPECT_FALSE(Sheet().Visited(1));
    // A control of a page not yet visited in this opening is null, even though the page was
    // visited the last time the sheet was open.
    EXPECT_EQ(Sheet().PoolSize(), nullptr);
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_EQ(Pending().bagSize, 0);
    EXPECT_EQ(Pending().table, "Classic.tbl");
    // Play writes the pending settings and leaves the active ones alone.
    EXPECT_EQ(Settings::Instance().Active().bagSize, 1);
}

TEST_F(SettingsSheetTest, AHumanWithoutANameIsNamedAfterTheRowInTheInterfaceLanguage) {
    // Names are stored as Windows-1251 bytes, so the Russian expectations are converted before the
    // comparison. The number at the end is the player's row: 1 for the first and 2 for the second.
    const struct {
        const char* language;
        std::string first;
        std::string second;
    } cases[] = {{"english", "human1", "computer2"},
                 {"russian", Cp1251("человек1"), Cp1251("компьютер2")}};
    for (const auto& c : cases) {
        Restart(c.language);
        Sheet().Open();
        Sheet().FirstName()->clear();
        QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
        EXPECT_EQ(Pending().firstPlayerName, c.first) << c.language;
        EXPECT_EQ(Pending().secondPlayerName, c.second) << c.language;
        EXPECT_EQ(Pending().firstPlayer, SeatKind::Human);
    }
}

TEST_F(SettingsSheetTest, AHandSizeThatIsNotOfferedIsStoredAsSevenOnceItsPageIsSeen) {
    Start("english", {{"AmountLettersInHand", "3"}});
    Sheet().Open();
    // Page 1 has not been seen, so the copy's 3 goes back untouched although the list has no entry
    // for it.
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_EQ(Pending().rackSize, 3);

    Sheet().Open();
    Sheet().TurnTo(1);
    // -1 is Qt's index for no selection. Play on a visited page reads the box rather than the
    // copy, and an empty selection becomes 7.
    EXPECT_EQ(Sheet().HandSize()->currentIndex(), -1);
    QTest::mouseClick(Sheet().PlayButton(1), Qt::LeftButton);
    EXPECT_EQ(Pending().rackSize, 7);
}

TEST_F(SettingsSheetTest, ChangingAPlayerTypeSwapsTheNameField) {
    Start("english", {{"FirstPlayerName", "Anna"}});
    Sheet().Open();
    // The same two fields serve both player types; a change of type alters their text and whether
    // they are enabled, so the pointers stay good through the test.
    QLineEdit* first = Sheet().FirstName();
    QLineEdit* second = Sheet().SecondName();
    // A selection made on the combo box with the keys, as a player makes it.
    QTest::keyClick(Sheet().FirstType(), Qt::Key_Down);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(first->text(), "computer1");
    QTest::keyClick(Sheet().FirstType(), Qt::Key_Up);
    EXPECT_TRUE(first->isEnabled());
    // The name last confirmed for this row returns when the type goes back to human, in place of
    // the generated computer name.
    EXPECT_EQ(first->text(), "Anna");
    // The second player was a computer when last confirmed: no name of his to come back.
    QTest::keyClick(Sheet().SecondType(), Qt::Key_Up);
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(second->text(), "human2");
    QTest::keyClicks(second, "Bartholomew the Great");
    // The field takes ten characters: the six of human2 leave room for four more, so the typing
    // stops at Bart.
    EXPECT_EQ(second->text(), "human2Bart");
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_EQ(Pending().secondPlayer, SeatKind::Human);
    EXPECT_EQ(Pending().secondPlayerName, "human2Bart");
}

TEST_F(SettingsSheetTest, PlayAndTheTitleOkStartANewGameAfterStoppingTheRunningOne) {
    // The calls are expected in this order because a running game must be stopped before the next
    // one starts. Cancel must leave a running game alone, hence its empty list.
    const struct {
        const char* how;
        bool running;
        std::vector<std::string> calls;
    } cases[] = {
        {"play", false, {"StartGame"}},
        {"play", true, {"StopGame", "StartGame"}},
        {"title ok", true, {"StopGame", "StartGame"}},
        {"cancel", true, {}},
    };
    Start();
    for (const auto& c : cases) {
        game.running = c.running;
        game.calls.clear();
        // The previous case may have left Russian in the pending settings. Putting the active ones
        // back makes the language check at the end tell a write from a leftover.
        Settings::Instance().SetPending(Settings::Instance().Active());
        Sheet().Open();
        // The sheet is modal: the main window is disabled while it is open and must be enabled
        // again whichever way it closes.
        EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
        Sheet().TurnTo(2);
        Sheet().Language()->setCurrentIndex(1);
        const std::string how = c.how;
        if (how == "play") QTest::mouseClick(Sheet().PlayButton(2), Qt::LeftButton);
        if (how == "cancel") QTest::mouseClick(Sheet().CancelButton(2), Qt::LeftButton);
        if (how == "title ok") QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton);
        EXPECT_FALSE(Sheet().IsOpen()) << how;
        EXPECT_TRUE(ui->Main().GetHandle()->isEnabled()) << how;
        EXPECT_FALSE(ui->Frame().Title()->OkButton()->isVisible()) << how;
        EXPECT_EQ(game.calls, c.calls) << how;
        EXPECT_EQ(Pending().language,
                  how == "cancel" ? LanguageKind::English : LanguageKind::Russian)
            << how;
    }
}

// Play while a game runs asks first; Cancel keeps the game and the sheet with its choices.
TEST_F(SettingsSheetTest, PlayAsksBeforeEndingARunningGame) {
    Start();
    for (const bool russian : {false, true}) {
        // The language is switched with the interface still alive, so the question must take its
        // text at the moment it is asked.
        if (russian) TextTable::Instance().SetLanguage("russian");
        game.running = true;
        game.calls.clear();
        boxes.shown.clear();
        // One answer is queued, for the first question. The second question gets the fixture's own
        // answer, which lets Play go ahead.
        boxes.answers = {AnswerCancel};
        // Pending starts at English in both passes, so that it still being English shows Cancel
        // stored nothing, and Russian later shows that the confirmed Play did.
        GameSettings english = Settings::Instance().Active();
        english.language = LanguageKind::English;
        Settings::Instance().SetPending(english);
        Sheet().Open();
        Sheet().TurnTo(2);
        Sheet().Language()->setCurrentIndex(1);
        QTest::mouseClick(Sheet().PlayButton(2), Qt::LeftButton);
        // An ASSERT, because the next checks index the first box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, russian ? "Текущая игра будет завершена.\nНачать новую игру?"
                                               : "The game in progress will be finished.\nStart a "
                                                 "new game?");
        EXPECT_EQ(boxes.shown[0].caption, russian ? "Новая игра" : "New game");
        // The style carries other bits besides the buttons, so they are masked off before the
        // comparison.
        EXPECT_EQ(boxes.shown[0].style & kBoxButtonsMask, unsigned(BoxOkCancel));
        EXPECT_TRUE(Sheet().IsOpen());
        EXPECT_TRUE(game.calls.empty());
        EXPECT_EQ(Pending().language, LanguageKind::English);

        // Asked again and confirmed: the game ends and the new one starts with the choices.
        QTest::mouseClick(Sheet().PlayButton(2), Qt::LeftButton);
        EXPECT_EQ(boxes.shown.size(), 2u);
        EXPECT_FALSE(Sheet().IsOpen());
        EXPECT_EQ(game.calls, (std::vector<std::string>{"StopGame", "StartGame"}));
        EXPECT_EQ(Pending().language, LanguageKind::Russian);
    }
    // No game running: Play asks nothing.
    game.running = false;
    // Forgets the questions of the loop, which would otherwise make the check below fail.
    boxes.shown.clear();
    Sheet().Open();
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SettingsSheetTest, TheKeyboardServesTheNamesOfPageZeroOnly) {
    Start();
    Sheet().Open();
    EXPECT_TRUE(ui->Frame().KeyboardRaised());
    // Labels() joins the rows with slashes, so section 0 is the top row.
    EXPECT_EQ(ui->Keyboard().Labels().section('/', 0, 0), "1234567890.");
    QLineEdit* name = Sheet().FirstName();
    QTest::mouseClick(name, Qt::LeftButton);
    name->clear();
    // Shift holds for one letter: j gives J and o stays small. The 3 is typed and taken back by
    // the backspace, and e completes Joe.
    for (const char* key : {SoftKeyboard::kShift, "j", "o", "3", SoftKeyboard::kBackspace, "e"})
        QTest::mouseClick(ui->Keyboard().Key(key), Qt::LeftButton);
    EXPECT_EQ(name->text(), "Joe");

    Sheet().TurnTo(3);
    // Page 3 has no text field, so turning to it lowers the keyboard, and turning back raises it
    // again. Closing the sheet must lower it too.
    EXPECT_FALSE(ui->Frame().KeyboardRaised());
    Sheet().TurnTo(0);
    EXPECT_TRUE(ui->Frame().KeyboardRaised());
    QTest::mouseClick(Sheet().PlayButton(0), Qt::LeftButton);
    EXPECT_FALSE(ui->Frame().KeyboardRaised());
    EXPECT_EQ(Pending().firstPlayerName, "Joe");
}

TEST_F(SettingsSheetTest, HelpOpensTheOptionDescription) {
    Start("russian");
    Sheet().Open();
    Sheet().TurnTo(1);
    QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
    ASSERT_EQ(openedHelp.size(), 1u);
    EXPECT_TRUE(openedHelp[0].toLocalFile().endsWith("/tessarixRus.htm"));
    // toLocalFile() leaves the fragment out, so the place within the help page is checked on its
    // own.
    EXPECT_EQ(openedHelp[0].fragment(), "detailed_option_description");
}

TEST_F(SettingsSheetTest, ATapOnTheLabelOfACheckBoxTogglesIt) {
    // The box is found through a pointer to member function because the controls do not exist
    // until page 2 has been turned to, after this table is built.
    struct Case {
        const char* name;
        QCheckBox* (SettingsDlg::*box)() const;
        QPoint label;  // on the label's text at 480 x 640
    } cases[] = {
        {"My dictionary", &SettingsDlg::UseMyDictionary, QPoint(200, 100)},
        {"Offensive words", &SettingsDlg::AvoidOffensive, QPoint(200, 150)},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet().Open();
        Sheet().TurnTo(2);
        QCheckBox* box = (Sheet().*c.box)();
        ASSERT_TRUE(box->isChecked());
        // The tap goes to the page itself, at a point in the page's coordinates, and not to the
        // check box. The page has to work out which box the label belongs to.
        QTest::mouseClick(Sheet().Page(2), Qt::LeftButton, {}, c.label);
        EXPECT_FALSE(box->isChecked());
        // A tap on the box itself must toggle it once; if the page toggled it as well, it would
        // end up unchanged.
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_TRUE(box->isChecked());
        Sheet().Cancel();
    }
}

TEST_F(SettingsSheetTest, TheOffensiveWordsBoxShowsTheSettingAndPlayStoresIt) {
    Start("english", {{"AvoidOffensiveWords", "0"}});
    Sheet().Open();
    Sheet().TurnTo(2);
    QCheckBox* box = Sheet().AvoidOffensive();
    // Stops here if the page did not create the box, before the pointer is used.
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(Sheet().PlayButton(2), Qt::LeftButton);
    EXPECT_TRUE(Pending().avoidOffensiveWords);
}

}  // namespace
}  // namespace Tessarix
