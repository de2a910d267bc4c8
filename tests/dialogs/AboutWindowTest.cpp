// The about window's version, and the help that the main window, the winner board and the about
// window open: the main contents, in the interface language.

#include <QToolButton>

#include <functional>

#include "DialogsFixture.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

class AboutWindowTest : public TestSupport::DialogsFixture {};

TEST_F(AboutWindowTest, TheVersionIs1_0_87) {
    EXPECT_EQ(AboutWindow::VersionText(), "1.0.87");
}

TEST_F(AboutWindowTest, TheMainWindowTheWinnerBoardAndTheAboutWindowAskForTheMainContents) {
    const struct {
        const char* window;
        std::function<void(UserInterface&)> open;
    } cases[] = {
        {"main window", [](UserInterface&) {}},
        {"winner board", [](UserInterface& ui) { ui.Screen().Winner().ShowResults(); }},
        {"about window", [](UserInterface& ui) { ui.About().Open(); }},
    };
    for (const auto& c : cases) {
        Restart("russian");
        openedHelp.clear();
        c.open(*ui);
        QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
        ASSERT_EQ(openedHelp.size(), 1u) << c.window;
        EXPECT_TRUE(openedHelp[0].toLocalFile().endsWith("/tessarixRus.htm")) << c.window;
        EXPECT_EQ(openedHelp[0].fragment(), "Main_Contents") << c.window;
    }
}

}  // namespace
}  // namespace Tessarix
