// The about window's version, and the help that the windows open, each at its topic, in the
// interface language.

#include <QToolButton>

#include <functional>

#include "DialogsFixture.h"
#include "gui/TitleStrip.h"
#include "screen/ScoresheetWindow.h"
#include "screen/StaBar.h"

namespace Tessarix {
namespace {

class AboutWindowTest : public TestSupport::DialogsFixture {};

TEST_F(AboutWindowTest, TheVersionIs1_0_87) {
    EXPECT_EQ(AboutWindow::VersionText(), "1.0.87");
}

// Each window opens the help at its own topic: the contents where there is none.
TEST_F(AboutWindowTest, EachWindowAsksForItsOwnHelpTopic) {
    const struct {
        const char* window;
        std::function<void(UserInterface&)> open;
        const char* anchor;
    } cases[] = {
        {"main window before a game", [](UserInterface&) {}, "Main_Contents"},
        {"game screen", [](UserInterface& ui) { ui.Screen().StatusBar().SetGameShown(true); },
         "screen"},
        {"winner board", [](UserInterface& ui) { ui.Screen().Winner().ShowResults(); },
         "Main_Contents"},
        {"about window", [](UserInterface& ui) { ui.About().Open(); }, "Main_Contents"},
        {"scoresheet", [](UserInterface& ui) { ui.Scoresheet().OpenSheet(); }, "scoresheet"},
    };
    for (const auto& c : cases) {
        Restart("russian");
        openedHelp.clear();
        c.open(*ui);
        QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
        ASSERT_EQ(openedHelp.size(), 1u) << c.window;
        EXPECT_TRUE(openedHelp[0].toLocalFile().endsWith("/tessarixRus.htm")) << c.window;
        EXPECT_EQ(openedHelp[0].fragment(), c.anchor) << c.window;
    }
}

}  // namespace
}  // namespace Tessarix
