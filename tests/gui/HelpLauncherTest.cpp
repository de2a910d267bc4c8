// Help opens the help file of the interface language at the anchor.

#include <gtest/gtest.h>

#include "gui/HelpLauncher.h"
#include "settings/Settings.h"
#include "support/TempDir.h"

namespace GuiPrimitives {
namespace {

class HelpLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener keeps a pointer to this fixture, so TearDown has to take it out again before
        // the fixture is destroyed.
        SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return false;  // the desktop could not open it: nothing to report
        });
    }
    void TearDown() override {
        SetUrlOpener(nullptr);
        Tessarix::Settings::DestroyInstance();
    }
    void Install(bool withKey) {
        Tessarix::Settings::SetRegistryReader([this, withKey] {
            // The folder is filled in even when the key is missing, so a test with withKey false
            // depends on the flag alone.
            return Tessarix::InstallRegistry{withKey, install.Folder()};
        });
    }

    TestSupport::TempDir install;
    std::vector<QUrl> opened;
};

TEST_F(HelpLauncherTest, TheFileOfTheInterfaceLanguageOpensAtTheAnchor) {
    Install(true);
    HelpLauncher(HelpAnchor::MainContents);
    // Changed between two launches: the language is looked up at each launch, so the second one
    // opens the Russian file without a restart.
    Tessarix::Settings::Instance().SetInterfaceLanguage(Tessarix::LanguageKind::Russian);
    HelpLauncher(HelpAnchor::EditDictionary);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toLocalFile(), QString::fromStdString(install.File("tessarixEngl.htm")));
    EXPECT_EQ(opened[0].fragment(), "Main_Contents");
    EXPECT_EQ(opened[1].toLocalFile(), QString::fromStdString(install.File("tessarixRus.htm")));
    EXPECT_EQ(opened[1].fragment(), "edit_dictionary");
}

TEST_F(HelpLauncherTest, AnInstallationFolderWithSpacesAndCyrillicStaysOneFile) {
    // Built without any installation or opener. Spaces and Cyrillic letters must survive the trip
    // into a URL and back through toLocalFile, and the anchor must stay in the fragment and not
    // become part of the file name.
    const QUrl url = HelpUrl("joker_description", Tessarix::LanguageKind::English,
                             "/home/игрок/my games/Tessarix/");
    EXPECT_EQ(url.scheme(), "file");
    EXPECT_EQ(url.toLocalFile(), "/home/игрок/my games/Tessarix/tessarixEngl.htm");
    EXPECT_EQ(url.fragment(), "joker_description");
}

TEST_F(HelpLauncherTest, WithoutAnInstallationNothingOpensAndNothingIsRaised) {
    Install(false);
    EXPECT_NO_THROW(HelpLauncher(HelpAnchor::MainContents));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace GuiPrimitives
