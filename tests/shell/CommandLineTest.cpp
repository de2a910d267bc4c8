// The program's command line: registering the installation folder.

#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <filesystem>
#include <sstream>

#include "platform/Registry.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// Keeps the stored installation folder inside a temporary folder, so that a test run leaves the
// user's own settings alone.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the code under test creates a QSettings object, since Qt applies the
        // path only to objects created afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(config.Path().string()));
    }

    // Empties both streams first, so that the checks see the messages of this call alone. The
    // result is optional; this option always yields an exit code.
    int Register(const std::filesystem::path& folder) {
        out.str({});
        errors.str({});
        return *HandleCommandLine({"--register-install-dir", folder.string()}, out, errors);
    }

    TestSupport::TempDir config;
    TestSupport::TempDir games;
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, AFolderIsStoredExactlyOrRefusedWithAMessage) {
    const std::filesystem::path russian = games.Path() / "игры";
    std::filesystem::create_directory(russian);
    EXPECT_EQ(Register(russian), 0) << errors.str();
    EXPECT_EQ(Platform::ReadInstallRegistry().installDir, russian.string());

    // Bytes that are no UTF-8 text: the registry file could only keep another name.
    const std::filesystem::path latin1 = games.Path() / "Spi\xe9le";
    std::filesystem::create_directory(latin1);
    EXPECT_EQ(Register(latin1), 1);
    EXPECT_TRUE(out.str().empty()) << out.str();
    EXPECT_NE(errors.str().find("not UTF-8"), std::string::npos) << errors.str();
    EXPECT_EQ(Platform::ReadInstallRegistry().installDir, russian.string()) << "left as it was";
}

}  // namespace
}  // namespace Tessarix
