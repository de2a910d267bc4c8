// Help in the program's own help window: the file of the interface language at the anchor of the
// window that asked, links inside it, OK giving back what was beneath, a missing file reported.

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>

#include "ShellFixture.h"
#include "gui/DeviceFrame.h"
#include "gui/HelpLauncher.h"
#include "gui/HelpWindow.h"
#include "gui/TitleStrip.h"
#include "screen/StaBar.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

class HelpWindowTest : public TestSupport::ShellFixture {
protected:
    void Start(const std::string& language, bool withHelp = true) {
        Install(language);
        if (withHelp) {
            for (const char* file : {"tessarixEngl.htm", "tessarixRus.htm"}) {
                std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/" + file,
                                           install.Path() / file,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        // The real help window, not the fixture's recording opener.
        SetUrlOpener(nullptr);
        ui = UserInterface::Build(application, game);
        ui->Show();
    }
    void TearDown() override {
        ui.reset();
        ShellFixture::TearDown();
    }
    QTextBrowser& Browser() { return *ui->Help().Browser(); }
    // The line of the browser's view at its top.
    int TopBlock() { return Browser().cursorForPosition(QPoint(5, 5)).block().blockNumber(); }
    // The line of the browser's document with the heading of the section with this id, as the
    // help file shown gives it ("<section id=...>" then "<h2>heading</h2>").
    int AnchorBlock(const QString& anchor) {
        QFile file(Browser().source().toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) return -1;
        const QString html = QString::fromUtf8(file.readAll());
        const qsizetype section = html.indexOf("<section id=\"" + anchor + "\"");
        const qsizetype start = html.indexOf("<h2>", section) + 4;
        const qsizetype end = html.indexOf("</h2>", start);
        if (section < 0 || start < 4 || end < 0) return -1;
        const QString heading = html.mid(start, end - start);
        QTextDocument* document = Browser().document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0 && block.text().trimmed() == heading) {
                return block.blockNumber();
            }
        }
        return -1;
    }

    Application application;
    std::unique_ptr<UserInterface> ui;
};

TEST_F(HelpWindowTest, OpensAtTheAnchorAskedForInTheInterfaceLanguage) {
    for (const auto& [language, file] :
         {std::pair{"english", "tessarixEngl.htm"}, std::pair{"russian", "tessarixRus.htm"}}) {
        Start(language);
        HelpLauncher(HelpAnchor::JokerDescription);
        ASSERT_TRUE(ui->Help().IsOpen()) << language;
        EXPECT_TRUE(Browser().source().toLocalFile().endsWith(file)) << language;
        const int anchor = AnchorBlock("joker_description");
        ASSERT_GT(anchor, 0) << language;
        EXPECT_GT(Browser().verticalScrollBar()->value(), 0) << language;
        EXPECT_LE(std::abs(TopBlock() - anchor), 1) << language;

        // F1 in the main window: the contents, at the top of their section.
        ui->Help().CloseHelp();
        QTest::keyClick(ui->Main().GetHandle(), Qt::Key_F1);
        ASSERT_TRUE(ui->Help().IsOpen());
        EXPECT_LE(std::abs(TopBlock() - AnchorBlock("Main_Contents")), 1) << language;
        // F1 on the game screen: the section about it.
        ui->Help().CloseHelp();
        ui->Screen().StatusBar().SetGameShown(true);
        QTest::keyClick(ui->Main().GetHandle(), Qt::Key_F1);
        ASSERT_TRUE(ui->Help().IsOpen());
        EXPECT_LE(std::abs(TopBlock() - AnchorBlock("screen")), 1) << language;
        // The section's picture, which the browser cannot draw, leaves no line of its labels.
        EXPECT_FALSE(Browser().toPlainText().contains(" : 21")) << language;
        ui.reset();
        Settings::DestroyInstance();
    }
}

// The contents as the help window shows them: each entry a line of its own, its title apart from
// what the section holds.
TEST_F(HelpWindowTest, EachEntryOfTheContentsStandsApart) {
    for (const char* language : {"english", "russian"}) {
        Start(language);
        HelpLauncher(HelpAnchor::MainContents);
        int entries = 0;
        for (QTextBlock block = Browser().document()->begin(); block.isValid();
             block = block.next()) {
            if (!block.textList() || block.begin().atEnd()) continue;
            const QString href = block.begin().fragment().charFormat().anchorHref();
            if (!href.startsWith('#')) continue;
            QString title;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() != href) break;
                title += it.fragment().text();
            }
            // The list beside the page names the sections alone.
            const QString rest = block.text().mid(title.size());
            if (rest.trimmed().isEmpty()) continue;
            ++entries;
            EXPECT_TRUE(rest.startsWith(QString::fromUtf8(" — "))) << block.text().toStdString();
        }
        EXPECT_GE(entries, 15) << language;
        ui.reset();
        Settings::DestroyInstance();
    }
}

TEST_F(HelpWindowTest, ALinkInsideTheHelpMovesToItsSection) {
    Start("english");
    HelpLauncher(HelpAnchor::MainContents);
    // The contents' link to the section on exchanging, clicked where it shows.
    QTextCursor link = Browser().document()->find("#exchange", 0);
    for (QTextBlock block = Browser().document()->begin(); block.isValid() && link.isNull();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() == "#exchange") {
                link = QTextCursor(Browser().document());
                link.setPosition(it.fragment().position() + 1);
                break;
            }
        }
    }
    ASSERT_FALSE(link.isNull());
    Browser().setTextCursor(link);
    Browser().ensureCursorVisible();
    const QPoint at = Browser().cursorRect(link).center();
    QTest::mouseClick(Browser().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Browser().source().fragment(), "exchange");
    EXPECT_LE(std::abs(TopBlock() - AnchorBlock("exchange")), 1);
    EXPECT_TRUE(ui->Help().IsOpen());
}

TEST_F(HelpWindowTest, OkClosesItAndGivesTheWindowBeneathItsOkButtonAndTitleBack) {
    Start("english");
    ui->SettingsSheet().Open();
    TitleStrip& title = *ui->Frame().Title();
    const QString sheetTitle = title.Title();
    const WindowHandle sheet = ui->Frame().DoneButtonOwner();
    ASSERT_NE(sheet, nullptr);

    QTest::mouseClick(title.HelpButton(), Qt::LeftButton);
    ASSERT_TRUE(ui->Help().IsOpen());
    EXPECT_EQ(ui->Frame().DoneButtonOwner(), ui->Help().GetHandle());
    EXPECT_EQ(title.Title(), Browser().documentTitle());
    EXPECT_LE(std::abs(TopBlock() - AnchorBlock("detailed_option_description")), 1);

    QTest::mouseClick(title.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(ui->Help().IsOpen());
    EXPECT_TRUE(ui->SettingsSheet().IsOpen());
    EXPECT_EQ(ui->Frame().DoneButtonOwner(), sheet);
    EXPECT_TRUE(title.OkButton()->isVisible());
    EXPECT_EQ(title.Title(), sheetTitle);
    EXPECT_FALSE(ui->Main().GetHandle()->isEnabled());

    // Over the game screen, the main window takes input again.
    ui->SettingsSheet().Cancel();
    HelpLauncher(HelpAnchor::MainContents);
    QTest::mouseClick(title.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(ui->Main().GetHandle()->isEnabled());
    EXPECT_FALSE(title.OkButton()->isVisible());
}

TEST_F(HelpWindowTest, AMissingHelpFileIsNamedInAMessage) {
    for (const auto& [language, words] : {std::pair{"english", "Can't find the help file "},
                                          std::pair{"russian", "Не найден файл справки "}}) {
        Start(language, false);
        boxes.shown.clear();
        QTest::keyClick(ui->Main().GetHandle(), Qt::Key_F1);
        EXPECT_FALSE(ui->Help().IsOpen());
        ASSERT_EQ(boxes.shown.size(), 1u) << language;
        const QString file =
            language == std::string("english") ? "tessarixEngl.htm" : "tessarixRus.htm";
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromUtf8(words))) << language;
        EXPECT_TRUE(boxes.shown[0].text.endsWith(file)) << boxes.shown[0].text.toStdString();
        ui.reset();
        Settings::DestroyInstance();
    }
}

}  // namespace
}  // namespace Tessarix
