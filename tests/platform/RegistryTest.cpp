/*
 * Checks that the install folder survives a trip through QSettings, using real files in a
 * temporary folder. The fixture points Qt's user scope there before each test, so every test
 * starts without settings. The tests then write and read through the platform functions, or lay
 * down a settings file by hand, and treat the file's existence and a stored folder as two separate
 * facts.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <filesystem>

#include "support/TempDir.h"

namespace Tessarix::Platform {
namespace {

class RegistryTest : public ::testing::Test {
protected:
    // Qt works out the user's configuration folder once per process; point it here each time.
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(config.Path().string()));
    }
    TestSupport::TempDir config;
};

TEST_F(RegistryTest, NoFileMeansNoKey) {
    const InstallRegistry registry = ReadInstallRegistry();
    EXPECT_FALSE(registry.keyExists);
    EXPECT_FALSE(registry.installDir.has_value());
}

TEST_F(RegistryTest, AWrittenFolderIsReadBackUnchanged) {
    // The comma matters: unquoted in an INI file, it would make QSettings read a list of strings.
    const std::string folder = "/home/игрок/games, and more/Tessarix";
    ASSERT_TRUE(WriteInstallDir(folder));
    EXPECT_EQ(RegistryFilePath(), config.File("Quenvale/Tessarix.conf"));
    const InstallRegistry registry = ReadInstallRegistry();
    EXPECT_TRUE(registry.keyExists);
    EXPECT_EQ(registry.installDir, folder);
}

TEST_F(RegistryTest, AFolderNameThatIsNotUtf8IsRefusedNotMangled) {
    // The bytes FF and FE never occur in UTF-8, and D0 opens a two-byte letter that the "/" cannot
    // complete.
    for (const std::string folder : {"/home/player/\xff\xfe games", "/home/\xd0/Tessarix"}) {
        EXPECT_FALSE(CanStoreInstallDir(folder));
        EXPECT_FALSE(WriteInstallDir(folder));
        EXPECT_FALSE(ReadInstallRegistry().keyExists) << "nothing was stored";
    }
    EXPECT_TRUE(CanStoreInstallDir("/home/игрок/Tessarix"));
}

TEST_F(RegistryTest, AKeyWithoutTheValueExists) {
    std::filesystem::create_directory(config.Path() / "Quenvale");
    config.Write("Quenvale/Tessarix.conf", "[General]\nOther=1\n");
    const InstallRegistry registry = ReadInstallRegistry();
    EXPECT_TRUE(registry.keyExists);
    EXPECT_FALSE(registry.installDir.has_value());
}

}  // namespace
}  // namespace Tessarix::Platform
