// The joker letter box, driven as a player would: the letters it accepts and refuses for the
// game's language, its answers through the window procedure, the one-character field, the
// keyboard of the game's alphabet and its help.

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include "DialogsFixture.h"
#include "dialogs/ChooseSymbolDlg.h"
#include "dialogs/SoftKeyboard.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// Opens the board view's joker box over the whole interface and records what it answers. The box
// reports by the messages JokerChosen, with the letter, and JokerCancelled; StartBox routes both
// into `answers`, so no board takes part. StartBox has to run before `box` is used and again for
// another game language, since it builds a new interface. A test then opens the box with OpenFor,
// types or clicks, and compares the answers, the recorded message boxes and the box's own state.
class JokerBoxTest : public TestSupport::DialogsFixture {
protected:
    // The board view's box, with the answers it sends recorded instead of taken by the board.
    void StartBox(const std::string& interfaceLanguage, const std::string& gameLanguage) {
        answers.clear();
        Restart(interfaceLanguage, {{"Language", gameLanguage}});
        // The box belongs to the interface that Restart has just built, so a pointer from before
        // the call is no longer valid.
        box = &ui->Screen().JokerBox();
        application.SetRoute(Message::JokerChosen, [this](WindowHandle target, WParam letter,
                                                          LParam) {
            // The letter travels as its UTF-16 code in the first parameter, 0x0416 for Ж. A
            // message aimed at another window is recorded as "?", which fails the comparison.
            answers.push_back(target == box->GetHandle() ? QString(QChar(char16_t(letter))) : "?");
        });
        application.SetRoute(Message::JokerCancelled, [this](WindowHandle target, WParam, LParam) {
            answers.push_back(target == box->GetHandle() ? "cancelled" : "?");
        });
    }
    // Types into the box's field (replacing what is there) and presses OK.
    void Choose(const QString& typed) {
        // The field keeps its last text from one opening to the next, so it is emptied first.
        box->Box().Edit()->clear();
        Type(box->Box().Edit(), typed);
        QTest::mouseClick(box->Box().OkButton(), Qt::LeftButton);
    }

    ChooseSymbolDlg* box = nullptr;
    std::vector<QString> answers;
};

TEST_F(JokerBoxTest, ALetterOfTheGameIsChosenInCapitalsAnythingElseIsRefused) {
    // The interface is English throughout, so the game language alone decides: ж is refused in an
    // English game and becomes Ж in a Russian one. The joker's own sign * is refused too, and so
    // is ё.
    const struct {
        const char* gameLanguage;
        QString typed;
        QString answer;  // empty: refused
    } cases[] = {
        {"english", "e", "E"}, {"english", "Q", "Q"}, {"english", "*", ""},
        {"english", "7", ""},  {"english", "ж", ""},  {"russian", "ж", "Ж"},
        {"russian", "Я", "Я"}, {"russian", "q", ""},  {"russian", "ё", ""},
    };
    for (const auto& c : cases) {
        StartBox("english", c.gameLanguage);
        boxes.shown.clear();
        box->OpenFor(3, 4, u'*');
        EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());
        Choose(c.typed);
        if (c.answer.isEmpty()) {
            EXPECT_EQ(BoxTexts(), std::vector<QString>{"Incorrect letter"})
                << c.typed.toStdString();
            // A refusal sends no answer; the box stays open with the text selected, so the next
            // key replaces it.
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(box->IsOpen());
            EXPECT_EQ(box->Box().Edit()->selectedText(), c.typed);
        } else {
            EXPECT_TRUE(boxes.shown.empty()) << c.typed.toStdString();
            EXPECT_EQ(answers, std::vector<QString>{c.answer});
            // The letter can still be read from the box after it has closed.
            EXPECT_EQ(box->Chosen(), c.answer.at(0).unicode());
            EXPECT_FALSE(box->IsOpen());
            EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
        }
        // The square given to OpenFor is kept whether the letter was taken or refused.
        EXPECT_EQ(box->Row(), 3);
        EXPECT_EQ(box->Column(), 4);
    }
}

TEST_F(JokerBoxTest, TheFieldKeepsOneCharacterAndCancelSendsTheJokerBack) {
    StartBox("russian", "english");
    box->OpenFor(0, 0, u'*');
    // The field has room for two characters, but the box keeps one: Qt cuts "xyz" to "xy" and the
    // box then cuts that to "x".
    EXPECT_EQ(box->Box().Edit()->maxLength(), 2);
    box->Box().Edit()->setText("xyz");
    EXPECT_EQ(box->Box().Edit()->text(), "x");
    EXPECT_EQ(box->Box().Edit()->cursorPosition(), 1);
    EXPECT_EQ(box->Box().CancelButton()->text(), "Отмена");
    QTest::mouseClick(box->Box().CancelButton(), Qt::LeftButton);
    EXPECT_EQ(answers, std::vector<QString>{"cancelled"});
    // Zero stands for no letter chosen.
    EXPECT_EQ(box->Chosen(), 0);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(ui->Frame().KeyboardRaised());

    // Opened again, the last text is there, selected, so a key replaces it; Escape cancels.
    box->OpenFor(1, 2, u'*');
    EXPECT_EQ(box->Box().Edit()->selectedText(), "x");
    QTest::keyClick(box->Box().Edit(), Qt::Key_Escape);
    EXPECT_EQ(answers, (std::vector<QString>{"cancelled", "cancelled"}));
}

TEST_F(JokerBoxTest, TheKeyboardShowsTheGameAlphabetAndTypesIntoTheBox) {
    // A Russian game under the English interface: the keys are the game's letters.
    StartBox("english", "russian");
    box->OpenFor(7, 7, u'*');
    ASSERT_TRUE(ui->Frame().KeyboardRaised());
    EXPECT_TRUE(ui->Keyboard().Labels().startsWith("ЙЦУКЕНГШЩЗХЪ/"));
    // Counts capital letters only, so the row marks and the signs on the other keys are left out.
    // The 32 are the Russian alphabet without Ё.
    EXPECT_EQ(ui->Keyboard().Labels().count(QRegularExpression("\\p{Lu}")), 32);
    QTest::mouseClick(ui->Keyboard().Key("Щ"), Qt::LeftButton);
    EXPECT_EQ(box->Box().Edit()->text(), "Щ");
    // Enter in the field works as OK.
    QTest::keyClick(box->Box().Edit(), Qt::Key_Return);
    EXPECT_EQ(answers, std::vector<QString>{"Щ"});
    EXPECT_FALSE(ui->Frame().KeyboardRaised());
}

TEST_F(JokerBoxTest, TabGoesFromTheFieldToOkAndCancelWhereEnterPressesThem) {
    StartBox("english", "english");
    QApplication::setActiveWindow(&ui->Frame());
    // The first round stops at OK after one Tab, the second goes on to Cancel with another.
    for (const bool ok : {true, false}) {
        box->OpenFor(2, 2, u'*');
        // In the second round the field still holds the last letter, selected, and this key
        // replaces it.
        Type(box->Box().Edit(), "k");
        ASSERT_TRUE(box->Box().Edit()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(box->Box().OkButton()->hasFocus());
        if (!ok) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(box->Box().CancelButton()->hasFocus());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box->IsOpen()) << ok;
    }
    // The second round also typed a letter, but Cancel sends none.
    EXPECT_EQ(answers, (std::vector<QString>{"K", "cancelled"}));
}

TEST_F(JokerBoxTest, HelpOpensTheJokerDescription) {
    StartBox("english", "english");
    box->OpenFor(0, 0, u'*');
    QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
    ASSERT_EQ(openedHelp.size(), 1u);
    EXPECT_EQ(openedHelp[0].fragment(), "joker_description");
}

}  // namespace
}  // namespace Tessarix
