/*
 * Checks how settings text turns into a map of keys and values, and which exception with which
 * code reports a failure. Three tests parse text held in memory; the last reads a path in a new
 * temporary folder into which nothing was written.
 */
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// The first equals sign ends the key, so "Table=map=1.tbl" gives "map=1.tbl". A line without one
// becomes a key with an empty value, a repeated key takes its last value, and blanks on either
// side stay.
TEST(SettingsFile, LinesBecomeKeysAndValues) {
    const SettingsMap map = ParseSettings(
        "; a comment\n"
        ";Language=russian\n"
        "\n"
        "Table=map=1.tbl\n"
        "Language\n"
        "FirstPlayerName=Ann=\n"
        "Difficult=1\n"
        "Difficult=3\n"
        "language=lower\n"
        "AmountLettersInHand=6\r\n"
        " Spaced = kept \n");
    EXPECT_EQ(SettingValue(map, "Table"), "map=1.tbl");
    EXPECT_EQ(SettingValue(map, "Language"), "");
    EXPECT_EQ(SettingValue(map, "FirstPlayerName"), "Ann=");
    EXPECT_EQ(SettingValue(map, "Difficult"), "3");
    EXPECT_EQ(SettingValue(map, "language"), "lower");
    EXPECT_EQ(SettingValue(map, "AmountLettersInHand"), "6");
    EXPECT_EQ(SettingValue(map, " Spaced "), " kept ");
    EXPECT_EQ(map.count(";Language"), 0u);
    EXPECT_EQ(map.count(""), 0u);
}

TEST(SettingsFile, AMissingKeyThrowsENoKey) {
    const SettingsMap map = ParseSettings("Table=x\n");
    try {
        SettingValue(map, "Language");
        // Reached only if nothing was thrown; an exception of another type passes the handler and
        // fails the test too.
        FAIL();
    } catch (const ENoKey& e) {
        EXPECT_EQ(e.Code(), -304);
    }
}

TEST(SettingsFile, OverLongLinesAreSkippedWholeAndReadingGoesOn) {
    const std::string longValue(5000, 'x');
    const SettingsMap map = ParseSettings("Table=" + longValue + "\nLanguage=russian\n" +
                                          "Key=" + std::string(1019, 'y') + "\n");
    EXPECT_EQ(map.count("Table"), 0u);
    EXPECT_EQ(SettingValue(map, "Language"), "russian");
    EXPECT_EQ(SettingValue(map, "Key").size(), 1019u);  // 1023 characters: still inside
}

TEST(SettingsFile, AnUnreadableFileThrowsESettFile) {
    TestSupport::TempDir dir;
    try {
        ReadSettingsFile(dir.File("settings.ini"));
        FAIL();
    } catch (const ESettFile& e) {
        EXPECT_EQ(e.Code(), -303);
    }
}

}  // namespace
}  // namespace Tessarix
