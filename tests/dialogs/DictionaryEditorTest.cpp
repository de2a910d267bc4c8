// The dictionary editor and its word box, driven as a player would: the lists it loads, what
// Add, Edit, Delete and the language switch do to them, the files it writes on closing, and the
// word box's checks with their messages in order.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <functional>

#include "DialogsFixture.h"
#include "dialogs/SoftKeyboard.h"
#include "dictionary/DictionaryFile.h"
#include "gui/TitleStrip.h"
#include "settings/TextTable.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFolder.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// Drives the dictionary editor inside the whole built interface and compares, step by step, the
// words on its list, the message boxes recorded in boxes.shown and the bytes of english.cus and
// russian.cus. StartWithLists lays down the dictionaries and the player's lists and then starts
// the interface; the test of the language box's width uses Restart alone. Words change on the
// screen at once but reach the files only through CloseEditor, so a test checks the list before
// closing and the files after it. A test that starts the interface more than once in a loop takes
// the old one and its settings down first.
class DictionaryEditorTest : public TestSupport::DialogsFixture {
protected:
    // Both general dictionaries and both word lists of the player.
    void StartWithLists(const std::string& english, const std::string& russian,
                        const std::string& interfaceLanguage = "english",
                        const std::string& gameLanguage = "english") {
        // The general dictionaries are encoded files, while the player's lists are plain text in
        // cp1251. All four are written before Start builds the interface.
        install.Write("english.dic", EncodeDictionaryFile({"CAT", "DOG", "QUIZ"}));
        install.Write("russian.dic", EncodeDictionaryFile({Cp1251("КОТ")}));
        install.Write("english.cus", english);
        install.Write("russian.cus", russian);
        // The editor opens on the list of the game language, which is separate from the interface
        // language that gives its labels.
        Start(interfaceLanguage, {{"Language", gameLanguage}});
    }
    DictionaryEditor& Editor() { return ui->Editor(); }
    EnterWordDlg& WordBox() { return ui->WordBox(); }

    // Reads the rows from top to bottom, so a comparison with this checks the sorting and the
    // repeated words as well as which words are there.
    QStringList Shown() {
        QStringList words;
        for (int i = 0; i < Editor().WordList()->count(); ++i)
            words << Editor().WordList()->item(i)->text();
        return words;
    }
    // The word must match whole and in capitals, as the list shows it; of equal words the first is
    // taken. ASSERT_FALSE returns from this helper only, so the calling test still goes on after a
    // missing word.
    void Select(const QString& word) {
        const auto found = Editor().WordList()->findItems(word, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << word.toStdString();
        Editor().WordList()->setCurrentItem(found.front());
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Types into the word box and presses its OK.
    void Enter(const QString& typed) {
        // After Edit the field already holds the old word, so it is emptied before typing.
        WordBox().Box().Edit()->clear();
        Type(WordBox().Box().Edit(), typed);
        Click(WordBox().Box().OkButton());
    }
    // Moves by one arrow key, which is enough for two languages: 0 is English, 1 is Russian. An
    // index equal to the current one sends Up, which changes nothing at 0, so ask for 1 only while
    // the box stands at 0.
    void ChooseLanguage(int index) {
        QComboBox* combo = Editor().LanguageBox();
        QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }
    // The title strip's OK saves both lists and closes the editor; when a list can't be saved, the
    // editor stays open.
    void CloseEditor() { QTest::mouseClick(ui->Frame().Title()->OkButton(), Qt::LeftButton); }
};

TEST_F(DictionaryEditorTest, OpeningShowsTheSortedListOfTheGameLanguage) {
    // The English list mixes both line endings, a blank line, a repeated word and a last line
    // without an ending. The interface and the game are Russian, so the editor must open on the
    // other list.
    StartWithLists("ZAX\r\n\r\nQOPH\nZAX\nAA", Cp1251("ЯК\nБЫК\n"), "russian", "russian");
    Editor().Open();
    // The main window is disabled while the editor is open and must be enabled again once it
    // closes.
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
    EXPECT_EQ(Editor().LanguageBox()->currentIndex(), 1);
    EXPECT_EQ(Editor().LanguageBox()->itemText(0), "английский");
    EXPECT_EQ(Editor().AddButton()->text(), "Добавить");
    EXPECT_EQ(Shown(), QStringList({"БЫК", "ЯК"}));
    ChooseLanguage(0);
    // Blank lines are no words; a word twice in the file is shown twice.
    EXPECT_EQ(Shown(), QStringList({"AA", "QOPH", "ZAX", "ZAX"}));
    CloseEditor();
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(Editor().IsOpen());
    // Closing rewrites both lists sorted, one word per line.
    EXPECT_EQ(install.Read("english.cus"), "AA\nQOPH\nZAX\nZAX\n");
    EXPECT_EQ(install.Read("russian.cus"), Cp1251("БЫК\nЯК\n"));
}

// The language box shows each language's whole name, in both interface languages and at the
// window sizes a player may choose (the Russian "английский" is the longest name).
TEST_F(DictionaryEditorTest, TheLanguageBoxFitsEveryLanguageName) {
    for (const std::string language : {"english", "russian"}) {
        Restart(language);
        for (const QSize size :
             {QSize(480, 640), QSize(720, 960), QSize(800, 480), QSize(320, 400)}) {
            ui->Frame().resize(size);
            // The resize has to be worked through before the editor opens, or the geometry below
            // could still be that of the last size.
            QCoreApplication::processEvents();
            Editor().Open();
            QComboBox* box = Editor().LanguageBox();
            for (int item = 0; item < box->count(); ++item) {
                SCOPED_TRACE(language + " " + box->itemText(item).toStdString() + " at " +
                             std::to_string(size.width()) + "x" + std::to_string(size.height()));
                // The text field, inside the box's padding and beside its arrow, holds the text
                // and the pixel the label keeps from each of its sides.
                QStyleOptionComboBox option;
                // The style computes the text field from the option, so the option needs the box's
                // own rectangle, direction and font metrics first.
                option.initFrom(box);
                const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                 QStyle::SC_ComboBoxEditField, box);
                EXPECT_GE(field.width(),
                          box->fontMetrics().horizontalAdvance(box->itemText(item)) + 2);
                // It stays beside the word list, not over it or off the window.
                EXPECT_GE(box->x(), Editor().WordList()->x());
                EXPECT_LE(box->geometry().right(), Editor().WordList()->geometry().right());
            }
            // Closed after each size, so that the next round opens the editor anew in the resized
            // window.
            CloseEditor();
        }
    }
}

TEST_F(DictionaryEditorTest, AddEditCancelDeleteAndLanguageSwitchReachTheFiles) {
    // One long session: English goes from QOPH, ZAX to VELLORA, ZAX and Russian from БЫК, ЯК to
    // БЫК, ДОМ. Both lists have to keep their changes while the other one is shown.
    StartWithLists("ZAX\nQOPH\n", Cp1251("ЯК\nБЫК\n"));
    Editor().Open();

    Click(Editor().AddButton());
    ASSERT_TRUE(WordBox().IsOpen());
    EXPECT_FALSE(Editor().GetHandle()->isEnabled());
    // Mixed case on purpose: the word is stored in capitals and sorted in between QOPH and ZAX.
    Enter("velLora");
    EXPECT_FALSE(WordBox().IsOpen());
    EXPECT_TRUE(Editor().GetHandle()->isEnabled());
    EXPECT_EQ(Shown(), QStringList({"QOPH", "VELLORA", "ZAX"}));

    // Edit takes the word out while the box is open; Cancel puts it back.
    Select("VELLORA");
    Click(Editor().EditButton());
    EXPECT_EQ(Editor().Words("english"), (std::vector<std::string>{"QOPH", "ZAX"}));
    EXPECT_EQ(WordBox().Box().Edit()->text(), "VELLORA");
    // The whole word is selected, so the first key typed replaces it.
    EXPECT_EQ(WordBox().Box().Edit()->selectedText(), "VELLORA");
    Click(WordBox().Box().CancelButton());
    EXPECT_EQ(Shown(), QStringList({"QOPH", "VELLORA", "ZAX"}));

    // Edit, change nothing, OK: the word is stored again.
    Select("ZAX");
    Click(Editor().EditButton());
    // OK accepts the unchanged word because Edit has already taken it off the list; still listed,
    // ZAX would be refused as a word that is already there.
    Click(WordBox().Box().OkButton());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Shown(), QStringList({"QOPH", "VELLORA", "ZAX"}));

    Select("QOPH");
    Click(Editor().DeleteButton());
    EXPECT_EQ(Shown(), QStringList({"VELLORA", "ZAX"}));
    // Without a selection Delete and Edit do nothing.
    Click(Editor().DeleteButton());
    Click(Editor().EditButton());
    EXPECT_FALSE(WordBox().IsOpen());
    EXPECT_EQ(Shown(), QStringList({"VELLORA", "ZAX"}));

    ChooseLanguage(1);
    EXPECT_EQ(Shown(), QStringList({"БЫК", "ЯК"}));
    Select("ЯК");
    Click(Editor().DeleteButton());
    Click(Editor().AddButton());
    EXPECT_EQ(WordBox().BoxLanguage(), "russian");
    // Ё is no letter of the Russian game, so the box refuses the word with the one message checked
    // at the end and stays open. That is why the next Enter can type into the same box without
    // pressing Add again.
    Enter("ёлка");
    Enter("дом");
    EXPECT_EQ(Shown(), QStringList({"БЫК", "ДОМ"}));
    ChooseLanguage(0);
    EXPECT_EQ(Shown(), QStringList({"VELLORA", "ZAX"}));

    // Nothing reaches the files before the editor closes.
    EXPECT_EQ(install.Read("english.cus"), "ZAX\nQOPH\n");
    CloseEditor();
    EXPECT_EQ(install.Read("english.cus"), "VELLORA\nZAX\n");
    EXPECT_EQ(install.Read("russian.cus"), "\xC1\xDB\xCA\n\xC4\xCE\xCC\n");  // БЫК, ДОМ
    EXPECT_EQ(BoxTexts(), std::vector<QString>{"Incorrect letter"});
}

TEST_F(DictionaryEditorTest, TheListsKeysAddEditAndDeleteAndEscapeCancelsThemAll) {
    StartWithLists("ZAX\nQOPH\n", "");
    QApplication::setActiveWindow(&ui->Frame());
    Editor().Open();
    QListWidget* list = Editor().WordList();
    ASSERT_TRUE(list->hasFocus());
    // Sends the key to whichever widget has the focus, so each step also proves that the focus
    // moved where a player would expect it, such as into the word box after Insert.
    const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };

    key(Qt::Key_Insert);
    ASSERT_TRUE(WordBox().IsOpen());
    QTest::keyClicks(WordBox().Box().Edit(), "yak");
    key(Qt::Key_Return);
    EXPECT_FALSE(WordBox().IsOpen());
    EXPECT_EQ(Shown(), QStringList({"QOPH", "YAK", "ZAX"}));

    list->setFocus();
    // Without a current row, Down lands on the first word; from a current row it would move past
    // it.
    list->setCurrentRow(-1);
    key(Qt::Key_Down);  // the first word
    key(Qt::Key_Return);
    ASSERT_TRUE(WordBox().IsOpen());
    EXPECT_EQ(WordBox().Box().Edit()->text(), "QOPH");
    key(Qt::Key_Escape);
    EXPECT_FALSE(WordBox().IsOpen());
    EXPECT_EQ(Shown(), QStringList({"QOPH", "YAK", "ZAX"}));

    list->setFocus();
    Select("ZAX");
    key(Qt::Key_Delete);
    EXPECT_EQ(Shown(), QStringList({"QOPH", "YAK"}));
    // Tab goes on to the buttons, where Enter presses the one with the focus.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Editor().AddButton());
    key(Qt::Key_Return);
    EXPECT_TRUE(WordBox().IsOpen());
    key(Qt::Key_Escape);

    // The first Escape closed only the word box; this one reaches the editor itself.
    key(Qt::Key_Escape);
    EXPECT_FALSE(Editor().IsOpen());
    // Escape is the editor's Cancel: the list stays as it was before it opened.
    EXPECT_EQ(install.Read("english.cus"), "ZAX\nQOPH\n");
    // Both changes are undone: the added YAK is gone and the deleted ZAX is back.
    Editor().Open();
    EXPECT_EQ(Shown(), QStringList({"QOPH", "ZAX"}));
}

TEST_F(DictionaryEditorTest, DeletingTheLastWordsLeavesEmptyFiles) {
    StartWithLists("ZAX\n", "");
    Editor().Open();
    Select("ZAX");
    Click(Editor().DeleteButton());
    EXPECT_EQ(Editor().WordList()->count(), 0);
    CloseEditor();
    // No words means a file of no bytes, not a single empty line.
    EXPECT_EQ(install.Read("english.cus"), "");
    EXPECT_TRUE(std::filesystem::exists(install.Path() / "russian.cus"));
    EXPECT_EQ(install.Read("russian.cus"), "");
}

TEST_F(DictionaryEditorTest, EveryWordOfAHostileListIsShownAndWrittenBack) {
    // `list` is the file's content and `words` what must be shown, already sorted. A carriage
    // return alone ends a line, so "AB\rCD" is two words, and lines left empty are skipped. The
    // line of 1,048,576 letters is dropped, yet ZAX after it is still read.
    struct Case {
        const char* what;
        std::string list;
        QStringList words;
    } cases[] = {
        {"carriage returns alone", "ZAXX\rQOPHX\r", {"QOPHX", "ZAXX"}},
        {"an extra carriage return", "QOPHX\r\r\nCWM\r\n", {"CWM", "QOPHX"}},
        {"a carriage return inside a line", "AB\rCD", {"AB", "CD"}},
        {"empty lines of every kind", "ZAX\n\n\r\r\n\nQOPH", {"QOPH", "ZAX"}},
        {"a line of a megabyte, which is no word", std::string(1 << 20, 'H') + "\rZAX\r", {"ZAX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithLists(c.list, "");
        Editor().Open();
        EXPECT_EQ(Shown(), c.words);
        CloseEditor();
        EXPECT_FALSE(Editor().IsOpen());
        // The file is rewritten with plain line feeds: "ZAXX\rQOPHX\r" comes back as
        // "QOPHX\nZAXX\n". These words are ASCII, so their UTF-8 and cp1251 bytes are the same.
        EXPECT_EQ(install.Read("english.cus"), (c.words.join('\n') + '\n').toStdString());
        // The interface goes before the settings, the same order as in Restart; the next case then
        // starts from its own files.
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(DictionaryEditorTest, AListThatCannotBeSavedIsNamedAndTheEditorKeepsItsWords) {
    struct Case {
        const char* what;
        // Closes the editor while saving fails. The guard inside each function holds the fault
        // only until the function returns, so the later CloseEditor can succeed.
        std::function<void()> closeUnderFault;
        QString reason;
    } cases[] = {
        {"a read-only folder",
         [this] {
             const TestSupport::ReadOnlyFolder readOnly(install.Path());
             ASSERT_TRUE(readOnly.Active());
             CloseEditor();
         },
         "Permission denied"},
        {"a full disk",
         [this] {
             // The new list "VELLORA\nZAX\n" takes 12 bytes, so a limit of 4 stops the write
             // partway.
             const TestSupport::FileSizeLimit fullDisk(4);
             ASSERT_TRUE(fullDisk.Active());
             CloseEditor();
         },
         "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithLists("ZAX\nQOPH\n", "");
        Editor().Open();
        Select("QOPH");
        Click(Editor().DeleteButton());
        Click(Editor().AddButton());
        Enter("VELLORA");
        // Only the messages that closing brings up are of interest below.
        boxes.shown.clear();

        c.closeUnderFault();
        EXPECT_TRUE(Editor().IsOpen());
        EXPECT_EQ(Shown(), QStringList({"VELLORA", "ZAX"}));
        // The failed save must leave the old list whole in the file, neither emptied nor cut
        // short.
        EXPECT_EQ(install.Read("english.cus"), "ZAX\nQOPH\n");
        EXPECT_EQ(install.Read("russian.cus"), "");
        ASSERT_FALSE(boxes.shown.empty());
        const QString text = boxes.shown.back().text;
        EXPECT_TRUE(text.startsWith("Can't save the file " +
                                    QString::fromStdString(install.File("english.cus")) + ": " +
                                    c.reason + "."))
            << text.toStdString();
        EXPECT_TRUE(text.contains("press OK to try again")) << text.toStdString();

        // Once the cause is gone, OK saves and closes.
        CloseEditor();
        EXPECT_FALSE(Editor().IsOpen());
        EXPECT_EQ(install.Read("english.cus"), "VELLORA\nZAX\n");
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(DictionaryEditorTest, TheWordBoxRefusesInOrderAndStaysOpen) {
    // The cases fix the order of the checks: length, then letters, then the dictionaries. "1" is
    // both too short and no letter, and gets the message about length; "ab1" is long enough and
    // gets the one about letters. "cat" is in the general dictionary and "zax" only in the
    // player's list, yet both get the same message.
    const struct {
        const char* language;
        QString typed;
        QString message;
    } cases[] = {
        {"english", "1", "Word is too small"},
        {"english", "q", "Word is too small"},
        {"english", "ab1", "Incorrect letter"},
        {"english", "кот", "Incorrect letter"},
        {"english", "cat", "Word CAT is in general dictionary"},
        {"english", "zax", "Word ZAX is in general dictionary"},
        {"russian", "ёж", "Недопустимый символ"},
        {"russian", "qa", "Недопустимый символ"},
        {"russian", "кот", "Слово КОТ уже есть в словаре"},
        {"russian", "як", "Слово ЯК уже есть в словаре"},
        {"russian", "я", "Слово слишком короткое"},
    };
    StartWithLists("ZAX\n", Cp1251("ЯК\n"));
    for (const auto& c : cases) {
        const bool english = std::string(c.language) == "english";
        // The interface is not rebuilt between the cases, so the setting and the text table are
        // both switched before the editor opens.
        Settings::Instance().SetInterfaceLanguage(LanguageSetting::Read(c.language));
        TextTable::Instance().SetLanguage(c.language);
        Editor().Open();
        ChooseLanguage(english ? 0 : 1);
        Click(Editor().AddButton());
        EXPECT_EQ(ui->Keyboard().Labels().left(3), english ? "QWE" : "ЙЦУ");
        boxes.shown.clear();
        bool keyboardDown = false;
        // Runs while the message is being asked, the only moment to see that the keyboard is down;
        // by the time Enter returns it is raised again.
        boxes.onAsk = [&](const MessageBoxRequest&) {
            keyboardDown = !ui->Frame().KeyboardRaised();
        };
        Enter(c.typed);
        // One message per OK: the first check that fails ends the checking.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, english ? "Warning" : "Предупреждение");
        EXPECT_TRUE(keyboardDown);
        EXPECT_TRUE(ui->Frame().KeyboardRaised());
        EXPECT_TRUE(WordBox().IsOpen());
        // The text stays as it was typed, not in capitals, for the player to correct.
        EXPECT_EQ(WordBox().Box().Edit()->text(), c.typed);
        Click(WordBox().Box().CancelButton());
        EXPECT_FALSE(ui->Frame().KeyboardRaised());
        CloseEditor();
    }
    EXPECT_EQ(install.Read("english.cus"), "ZAX\n");
}

TEST_F(DictionaryEditorTest, TheWordBoxTakesFifteenCharacters) {
    StartWithLists("", "");
    Editor().Open();
    Click(Editor().AddButton());
    QLineEdit* edit = WordBox().Box().Edit();
    // Seventeen letters are typed and the last two, p and q, are dropped.
    QTest::keyClicks(edit, "abcdefghijklmnopq");
    EXPECT_EQ(edit->text(), "abcdefghijklmno");
    EXPECT_EQ(edit->cursorPosition(), 15);
    // Text set by the program is cut as well: of these 24 letters the first 15 stay.
    edit->setText("PNEUMONOULTRAMICROSCOPIC");
    EXPECT_EQ(edit->text(), "PNEUMONOULTRAMI");
    Click(WordBox().Box().OkButton());
    EXPECT_EQ(Shown(), QStringList({"PNEUMONOULTRAMI"}));
}

TEST_F(DictionaryEditorTest, TheOnScreenKeyboardTypesTheLettersOfTheBoxLanguage) {
    StartWithLists("", "");
    Editor().Open();
    ChooseLanguage(1);
    Click(Editor().AddButton());
    EXPECT_EQ(ui->Keyboard().Labels(),
              "ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭ/ЯЧСМИТЬБЮ" + QString(SoftKeyboard::kBackspace) + "\u2327");
    // Х is typed by mistake and taken back, which leaves ЖУ, and К completes ЖУК.
    for (const char* key : {"Ж", "У", "Х", SoftKeyboard::kBackspace, "К"})
        QTest::mouseClick(ui->Keyboard().Key(QString::fromUtf8(key)), Qt::LeftButton);
    EXPECT_EQ(WordBox().Box().Edit()->text(), "ЖУК");
    Click(WordBox().Box().OkButton());
    EXPECT_EQ(Shown(), QStringList({"ЖУК"}));
}

TEST_F(DictionaryEditorTest, ClosingTheEditorWithTheBoxOpenKeepsTheWordBeingChanged) {
    StartWithLists("QOPH\nZAX\n", "");
    Editor().Open();
    Select("ZAX");
    Click(Editor().EditButton());
    // Edit has taken ZAX off the list, so closing has to put it back before saving; otherwise the
    // file would hold QOPH alone.
    CloseEditor();
    EXPECT_FALSE(WordBox().IsOpen());
    EXPECT_EQ(install.Read("english.cus"), "QOPH\nZAX\n");
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
}

TEST_F(DictionaryEditorTest, AMissingGeneralDictionaryIsReportedAndTheEditorGoesOn) {
    StartWithLists("", "");
    // Taken away only after the interface is up, so the editor itself has to cope with the gap.
    std::filesystem::remove(install.Path() / "english.dic");
    Editor().Open();
    Click(Editor().AddButton());
    Enter("qoph");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Can't open the dictionary file"));
    // The trouble is told in a message box and does not reach the application's failure handler,
    // which fills `failures`. The word isn't accepted, and the box stays open.
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(WordBox().IsOpen());
}

TEST_F(DictionaryEditorTest, HelpFromTheEditorAndTheWordBoxOpensEditDictionary) {
    StartWithLists("", "");
    Editor().Open();
    QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
    Click(Editor().AddButton());
    // The word box is asked with F1, the editor above with the title strip's button; both lead to
    // the same topic.
    QTest::keyClick(WordBox().Box().Edit(), Qt::Key_F1);
    ASSERT_EQ(openedHelp.size(), 2u);
    for (const QUrl& url : openedHelp)
        EXPECT_EQ(url.fragment(), "edit_dictionary");
}

}  // namespace
}  // namespace Tessarix
