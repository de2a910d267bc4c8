// The about window: its version text and the help it opens.

#include <QToolButton>

#include "DialogsFixture.h"
#include "gui/TitleStrip.h"

namespace Tessarix {
namespace {

class AboutWindowTest : public TestSupport::DialogsFixture {};

TEST_F(AboutWindowTest, ShowsTheVersionAndAsksForTheMainContents) {
    Start("russian");
    EXPECT_EQ(AboutWindow::VersionText(), "1.0.87");
    ui->About().Open();
    QTest::mouseClick(ui->Frame().Title()->HelpButton(), Qt::LeftButton);
    ASSERT_EQ(openedHelp.size(), 1u);
    EXPECT_TRUE(openedHelp[0].toLocalFile().endsWith("/tessarixRus.htm"));
    EXPECT_EQ(openedHelp[0].fragment(), "Main_Contents");
}

}  // namespace
}  // namespace Tessarix
