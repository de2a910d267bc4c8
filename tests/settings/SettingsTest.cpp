/*
 * Runs the settings object against real files in temporary folders. Most tests change one line of
 * a complete sample file, load it through the fixture and check the values, the derived paths or
 * the text that a save writes. A game setting is changed in the pending copy, becomes active when
 * that copy is applied and reaches the disk with a save; the interface language is set on its own.
 * The last test works on the shared instance, so it also has to set and clear the registry reader.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/Exceptions.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// Each value here differs from its default, so a key that silently fell back would show up in a
// comparison. The keys stand in the order in which a save writes them, with plain line feeds,
// which lets tests compare a saved file with this text byte for byte. A new key must be added here
// at the same place as in the key table.
const char* const kFullFile =
    "FirstPlayer=computer\n"
    "FirstPlayerName=Ann\n"
    "SecondPlayer=human\n"
    "SecondPlayerName=Bob\n"
    "Language=russian\n"
    "InterfaceLanguage=russian\n"
    "AmountLettersInPool=2\n"
    "Table=Grand.tbl\n"
    "Difficult=3\n"
    "AmountLettersInHand=6\n"
    "UseCustomDictionary=0\n"
    "AvoidOffensiveWords=0\n"
    "KeepGames=0\n"
    "ScreenKeyboard=1\n";

// Plain functions of one signature, so that the table of number cases can hold a pointer to the
// one that picks the field under test.
int Pool(const GameSettings& s) {
    return s.bagSize;
}
int Hand(const GameSettings& s) {
    return s.rackSize;
}
// The cast lets a level outside the named ones, such as 7, be compared as a number.
int Difficulty(const GameSettings& s) {
    return static_cast<int>(s.level);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folder.
class SettingsTest : public ::testing::Test {
protected:
    // Sets neither a config folder nor a player folder, so both fall back to the install folder.
    InstallRegistry Registry() const { return {true, dir.Path().string()}; }
    // The file has to be written before the object is built, because the constructor reads it.
    // Each call replaces the file of the call before, which the loops over cases rely on.
    Settings LoadWith(const std::string& file) {
        dir.Write("settings.ini", file);
        return Settings(Registry());
    }
    TestSupport::TempDir dir;
};

TEST_F(SettingsTest, AMissingRegistryKeyIsERegMissing) {
    try {
        Settings settings(InstallRegistry{false, std::nullopt});
        FAIL();
    } catch (const ERegMissing& e) {
        EXPECT_EQ(e.Code(), -306);
    }
}

// Comparing with a default-built GameSettings ties the struct's own initial values to the defaults
// in the key table: whoever changes one must change the other. The joker's code follows the
// letters: English letters take 0 to 25, so it is 26.
TEST_F(SettingsTest, WithoutASettingsFileEverythingTakesItsDefault) {
    Settings settings(Registry());
    EXPECT_EQ(settings.Active(), GameSettings{});
    EXPECT_EQ(settings.Pending(), GameSettings{});
    EXPECT_EQ(settings.FirstPlayerName(), "1.human");
    EXPECT_EQ(settings.SecondPlayerName(), "2.computer");
    EXPECT_EQ(settings.InterfaceLanguage(), LanguageKind::English);
    EXPECT_EQ(settings.JokerCode(), 26);
    EXPECT_EQ(settings.DictionaryPath(), dir.Folder() + "english.dic");
    EXPECT_EQ(settings.UserWordsPath(), dir.Folder() + "english.cus");
}

TEST_F(SettingsTest, TheInstallFolderAlwaysEndsWithASlash) {
    EXPECT_EQ(Settings(InstallRegistry{true, dir.Path().string()}).InstallFolder(), dir.Folder());
    EXPECT_EQ(Settings(InstallRegistry{true, dir.Folder()}).InstallFolder(), dir.Folder());
    // The folder is given without its slash here, so finding "Ann" shows that the slash is added
    // before the settings file is looked for.
    dir.Write("settings.ini", kFullFile);
    EXPECT_EQ(Settings(InstallRegistry{true, dir.Path().string()}).FirstPlayerName(), "Ann");
}

// Three folders are kept apart: settings come from the config folder, the user's own words from
// the player folder, and dictionaries and boards from the install folder. One path is given
// without a closing slash and one with it, and both come out with it.
TEST_F(SettingsTest, ThePlayersFilesAreInTheFoldersTheRegistryNamesElseBesideTheData) {
    TestSupport::TempDir config;
    TestSupport::TempDir player;
    config.Write("settings.ini", kFullFile);
    InstallRegistry registry{true, dir.Path().string()};
    registry.configDir = config.Path().string();
    registry.playerDir = player.Folder();
    const Settings apart(registry);
    EXPECT_EQ(apart.FirstPlayerName(), "Ann") << "read from the config folder";
    EXPECT_EQ(apart.SettingsPath(), config.Folder() + "settings.ini");
    EXPECT_EQ(apart.ConfigFolder(), config.Folder());
    EXPECT_EQ(apart.PlayerFolder(), player.Folder());
    EXPECT_EQ(apart.UserWordsPathFor("english"), player.Folder() + "english.cus");
    EXPECT_EQ(apart.UserWordsPath(), player.Folder() + "russian.cus");
    EXPECT_EQ(apart.DictionaryPath(), dir.Folder() + "russian.dic");
    EXPECT_EQ(apart.TablePath(), dir.Folder() + "Grand.tbl");
    // The result of a save that worked tests as false, so it must not be read as a success flag.
    ASSERT_FALSE(apart.SaveSettings());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "settings.ini"));

    const Settings together(Registry());
    EXPECT_EQ(together.ConfigFolder(), dir.Folder());
    EXPECT_EQ(together.PlayerFolder(), dir.Folder());
    EXPECT_EQ(together.SettingsPath(), dir.Folder() + "settings.ini");
}

// Here the key exists but holds no folder, which is no error, unlike a missing key. No slash may
// be added to the empty folder: "/english.dic" would point to the root of the file system, while
// "english.dic" stays relative.
TEST_F(SettingsTest, AKeyWithoutAValueLeavesTheFolderEmpty) {
    const Settings settings(InstallRegistry{true, std::nullopt});
    EXPECT_EQ(settings.InstallFolder(), "");
    EXPECT_EQ(settings.DictionaryPath(), "english.dic");
}

TEST_F(SettingsTest, AFullFileSetsBothCopies) {
    const Settings settings = LoadWith(kFullFile);
    GameSettings expected;
    expected.firstPlayer = SeatKind::Computer;
    expected.firstPlayerName = "Ann";
    expected.secondPlayer = SeatKind::Human;
    expected.secondPlayerName = "Bob";
    expected.language = LanguageKind::Russian;
    expected.bagSize = 2;
    expected.table = "Grand.tbl";
    expected.level = Level::Hard;
    expected.rackSize = 6;
    expected.useCustomDictionary = false;
    expected.avoidOffensiveWords = false;
    expected.keepGames = false;
    expected.screenKeyboard = true;
    EXPECT_EQ(settings.Active(), expected);
    EXPECT_EQ(settings.Pending(), expected);
    EXPECT_TRUE(settings.ScreenKeyboard());
    EXPECT_EQ(settings.InterfaceLanguage(), LanguageKind::Russian);
    EXPECT_EQ(settings.JokerCode(), 32);
    EXPECT_EQ(settings.TileCounts().size(), 33u);
    EXPECT_EQ(settings.DictionaryPath(), dir.Folder() + "russian.dic");
    EXPECT_EQ(settings.UserWordsFileName(), "russian.cus");
    EXPECT_EQ(settings.TablePath(), dir.Folder() + "Grand.tbl");
}

// Damages one key at a time and expects the other values to stay as loaded. The loop runs over the
// key table itself, so a new key is covered as soon as the sample file has a line for it.
TEST_F(SettingsTest, AMissingOrUnreadableKeyTakesOnlyItsOwnDefault) {
    const Settings full = LoadWith(kFullFile);
    for (const SettingKey& key : kSettingKeys) {
        // The values of the full file with this one key at its default.
        GameSettings expected = full.Active();
        LanguageSetting expectedInterface = full.InterfaceLanguage();
        // The key's own reader turns its default text into the expected value. It gets two targets
        // because the interface language is not part of GameSettings.
        key.read(key.defaultText, expected, expectedInterface);
        const std::string line = std::string(key.name) + "=";
        // Takes the first match, which is right for "Language=" only because that line comes
        // before "InterfaceLanguage=", which contains the same text.
        const auto start = std::string(kFullFile).find(line);
        // One past the line feed, so that the "missing" case removes the whole line and leaves no
        // blank one.
        const auto end = std::string(kFullFile).find('\n', start) + 1;

        struct Case {
            const char* what;
            std::string replacement;
        } cases[] = {
            {"missing", ""},
            {"too long to read", line + std::string(1100, '7') + "\n"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key.name) + " " + c.what);
            std::string file = kFullFile;
            file.replace(start, end - start, c.replacement);
            Settings settings = LoadWith(file);
            EXPECT_EQ(settings.Active(), expected);
            EXPECT_EQ(settings.Pending(), expected);
            EXPECT_EQ(settings.InterfaceLanguage(), expectedInterface);

            // The save that follows writes the others back as they were.
            settings.SaveSettings();
            std::string saved = kFullFile;
            saved.replace(start, end - start, line + key.defaultText + "\n");
            EXPECT_EQ(dir.Read("settings.ini"), saved);
        }
    }
}

// The literal text pins names, order and defaults; the loop after it checks that the key table
// says the same. A changed default therefore has to be changed in the literal too.
TEST_F(SettingsTest, TheDefaultsAreWrittenAsTheTableGivesThem) {
    Settings(Registry()).SaveSettings();
    EXPECT_EQ(dir.Read("settings.ini"),
              "FirstPlayer=human\n"
              "FirstPlayerName=1.human\n"
              "SecondPlayer=computer\n"
              "SecondPlayerName=2.computer\n"
              "Language=english\n"
              "InterfaceLanguage=english\n"
              "AmountLettersInPool=1\n"
              "Table=\n"
              "Difficult=2\n"
              "AmountLettersInHand=7\n"
              "UseCustomDictionary=1\n"
              "AvoidOffensiveWords=1\n"
              "KeepGames=1\n"
              "ScreenKeyboard=0\n");
    std::string fromTable;
    for (const SettingKey& key : kSettingKeys)
        fromTable += std::string(key.name) + "=" + key.defaultText + "\n";
    EXPECT_EQ(dir.Read("settings.ini"), fromTable);
}

// Words are matched exactly; any other text plays by each reader's rule and is written back
// as it was read.
TEST_F(SettingsTest, WordsThatNameNoKindAreKeptAsReadAndPlayByTheirRules) {
    const std::string odd =
        "FirstPlayer=Computer\n"
        "FirstPlayerName=Ann\n"
        "SecondPlayer= human\n"
        "SecondPlayerName=Bob\n"
        "Language=Russian\n"
        "InterfaceLanguage=german\n"
        "AmountLettersInPool=2\n"
        "Table=Grand.tbl\n"
        "Difficult=-4\n"
        "AmountLettersInHand=6\n"
        "UseCustomDictionary=0\n"
        "AvoidOffensiveWords=0\n"
        "KeepGames=1\n"
        "ScreenKeyboard=0\n";
    // A setting that matches no known word compares equal to Unknown but still carries its text.
    // That is what lets the save return "Computer" or " human" unchanged instead of putting a
    // default in its place.
    Settings settings = LoadWith(odd);
    EXPECT_EQ(settings.FirstPlayer(), SeatKind::Unknown);
    EXPECT_EQ(settings.FirstPlayer().Text(), "Computer");
    EXPECT_EQ(settings.SecondPlayer(), SeatKind::Unknown);
    EXPECT_EQ(settings.Language(), LanguageKind::Unknown);
    EXPECT_EQ(settings.JokerCode(), 26) << "an unknown game language plays English";
    EXPECT_EQ(settings.InterfaceLanguage(), LanguageKind::Unknown);
    // Any whole number is kept as a level, even one that no enumerator names.
    EXPECT_EQ(settings.ComputerLevel(), static_cast<Level>(-4));
    settings.SaveSettings();
    EXPECT_EQ(dir.Read("settings.ini"), odd);

    struct Case {
        const char* text;
        SeatKind kind;
    } seats[] = {{"human", SeatKind::Human},   {"computer", SeatKind::Computer},
                 {"Human", SeatKind::Unknown}, {"computer ", SeatKind::Unknown},
                 {"", SeatKind::Unknown},      {"robot", SeatKind::Unknown}};
    for (const Case& c : seats) {
        const SeatSetting seat = SeatSetting::Read(c.text);
        EXPECT_EQ(seat, c.kind) << c.text;
        EXPECT_EQ(seat.Text(), c.text);
    }
}

// A bare "Language" and "Language=" both give an empty value, which is not "russian" and so plays
// with the English letters.
TEST_F(SettingsTest, OnlyRussianExactlySelectsTheRussianLetters) {
    struct Case {
        const char* line;
        int jokerCode;
    } cases[] = {
        {"Language=russian", 32}, {"Language=Russian", 26}, {"Language", 26}, {"Language=", 26}};
    for (const Case& c : cases) {
        std::string file = kFullFile;
        // 16 is the length of "Language=russian". The first match is the game's language; the
        // interface line further down stays Russian, which shows that it has no say in the joker's
        // code.
        file.replace(file.find("Language=russian"), 16, c.line);
        EXPECT_EQ(LoadWith(file).JokerCode(), c.jokerCode) << c.line;
    }
}

// A bag size of 0 is a real choice and must not be taken for a missing value, while 3 and -1 fall
// back to 1. Hands of 9 and 1 letters fall back to 7, and 5 is kept. The level has no such upper
// limit, so 7 stays 7.
TEST_F(SettingsTest, NumbersTheGameCannotUseTakeTheirDefault) {
    struct Case {
        const char* key;
        const char* value;
        int (*field)(const GameSettings&);
        int expected;
    } cases[] = {
        {"AmountLettersInPool", "x", Pool, 1},
        {"AmountLettersInPool", "3", Pool, 1},
        {"AmountLettersInPool", "-1", Pool, 1},
        {"AmountLettersInPool", "0", Pool, 0},
        {"AmountLettersInHand", "9", Hand, 7},
        {"AmountLettersInHand", "1", Hand, 7},
        {"AmountLettersInHand", "seven", Hand, 7},
        {"AmountLettersInHand", "5", Hand, 5},
        {"Difficult", "", Difficulty, 2},
        {"Difficult", "2x", Difficulty, 2},
        {"Difficult", "1", Difficulty, 1},
        {"Difficult", "7", Difficulty, 7},  // above 3 plays as normal
    };
    for (const Case& c : cases) {
        std::string file = kFullFile;
        const auto start = file.find(std::string(c.key) + "=");
        const auto end = file.find('\n', start);
        file.replace(start, end - start, std::string(c.key) + "=" + c.value);
        const GameSettings active = LoadWith(file).Active();
        EXPECT_EQ(c.field(active), c.expected) << c.key << "=" << c.value;
        EXPECT_EQ(active.firstPlayerName, "Ann") << "the other values stay";
    }
}

// "yes" is no number and comes out as the default, which is on; 2 is a number other than one and
// means off.
TEST_F(SettingsTest, UseCustomDictionaryIsOnOnlyForTheNumberOne) {
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"yes", true}};
    for (const Case& c : cases) {
        std::string file = kFullFile;
        file.replace(file.find("UseCustomDictionary=0"), 21,
                     std::string("UseCustomDictionary=") + c.value);
        EXPECT_EQ(LoadWith(file).UseCustomDictionary(), c.on) << c.value;
    }
}

// On unless the file says 0: a damaged value never lets the computer play the offensive words.
TEST_F(SettingsTest, AvoidOffensiveWordsIsOffOnlyForTheNumberZero) {
    struct Case {
        const char* value;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"2", true}, {"no", true}, {"", true}};
    for (const Case& c : cases) {
        std::string file = kFullFile;
        file.replace(file.find("AvoidOffensiveWords=0"), 21,
                     std::string("AvoidOffensiveWords=") + c.value);
        EXPECT_EQ(LoadWith(file).AvoidOffensiveWords(), c.on) << c.value;
    }
}

// A save builds the file from the known keys alone, so comments, blank lines and unknown keys such
// as "Extra" do not survive it.
TEST_F(SettingsTest, SavingWritesEveryKeyLineInItsOrder) {
    Settings settings = LoadWith(std::string("; written by hand\n\n") + kFullFile + "Extra=1\n");
    settings.SaveSettings();
    EXPECT_EQ(dir.Read("settings.ini"), kFullFile);
}

TEST_F(SettingsTest, ChangesSurviveARoundTripThroughTheFile) {
    {
        Settings settings(Registry());
        GameSettings pending = settings.Pending();
        pending.firstPlayerName = "Vera";
        // The equals sign inside the name checks that the file is split at the first one only when
        // it is read back.
        pending.table = "map=1.tbl";
        pending.rackSize = 5;
        pending.useCustomDictionary = false;
        settings.SetPending(pending);
        settings.ApplyPendingSettings();
        settings.SetInterfaceLanguage(LanguageKind::Russian);
        settings.SaveSettings();
    }
    const Settings again(Registry());
    EXPECT_EQ(again.FirstPlayerName(), "Vera");
    EXPECT_EQ(again.Table(), "map=1.tbl");
    EXPECT_EQ(again.RackSize(), 5);
    EXPECT_FALSE(again.UseCustomDictionary());
    EXPECT_EQ(again.InterfaceLanguage(), LanguageKind::Russian);
}

// A value is cut at its first line break, carriage return or line feed. Written in full,
// "Bob\nFirstPlayer=computer" would add a second FirstPlayer line, and as the last line of a key
// wins, it would override the real one.
TEST_F(SettingsTest, AValueWithALineBreakCannotAddAKeyLine) {
    {
        Settings settings(Registry());
        GameSettings pending = settings.Pending();
        pending.secondPlayerName = "Bob\nFirstPlayer=computer";
        pending.table = "Twin.tbl\r\nLanguage=russian";
        settings.SetPending(pending);
        settings.ApplyPendingSettings();
        settings.SaveSettings();
    }
    const std::string file = dir.Read("settings.ini");
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'),
              static_cast<std::ptrdiff_t>(kSettingKeys.size()));
    const Settings again(Registry());
    EXPECT_EQ(again.FirstPlayer(), SeatKind::Human);
    EXPECT_EQ(again.SecondPlayerName(), "Bob");
    EXPECT_EQ(again.Table(), "Twin.tbl");
    EXPECT_EQ(again.Language(), LanguageKind::English);
}

TEST_F(SettingsTest, ASaveThatCannotBeWrittenKeepsTheOldFileIntact) {
    Settings settings = LoadWith(kFullFile);
    GameSettings pending = settings.Pending();
    pending.firstPlayerName = "Vera";
    settings.SetPending(pending);
    settings.ApplyPendingSettings();
    {
        // 32 bytes end inside the second line, since "FirstPlayer=computer" and its line feed take
        // 21. The block ends the limit before the checks run.
        const TestSupport::FileSizeLimit fullDisk(32);  // the new file breaks off mid-way
        // Without a working limit the save would succeed and the test would say nothing about a
        // failed write.
        ASSERT_TRUE(fullDisk.Active());
        settings.SaveSettings();
    }
    EXPECT_EQ(dir.Read("settings.ini"), kFullFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the half-written file is removed";
}

TEST_F(SettingsTest, PendingValuesWaitForTheNextGame) {
    Settings settings(Registry());
    GameSettings pending = settings.Pending();
    pending.language = LanguageKind::Russian;
    pending.bagSize = 0;
    settings.SetPending(pending);
    EXPECT_EQ(settings.JokerCode(), 26);
    EXPECT_EQ(settings.Language(), LanguageKind::English);

    // Set before the pending copy is applied, so the last check shows that applying does not reset
    // the interface language.
    settings.SetInterfaceLanguage(LanguageKind::Russian);
    settings.ApplyPendingSettings();
    EXPECT_EQ(settings.JokerCode(), 32);
    const std::vector<int> counts = settings.TileCounts();
    ASSERT_EQ(counts.size(), 33u);
    // Counting from А as 0 and leaving out Ё, the hard sign is letter 26. The 33 counts are the 32
    // letters and the joker.
    EXPECT_EQ(counts[26], 0);  // no hard sign in the small Russian bag
    EXPECT_EQ(settings.DictionaryPath(), dir.Folder() + "russian.dic");
    EXPECT_EQ(settings.InterfaceLanguage(), LanguageKind::Russian);
}

// The ending matches in either case, but it must be the last one and belong to a file, not a
// folder. A name with a line break is left out; the settings file could not hold it, because a
// saved value ends at the break.
TEST_F(SettingsTest, TableFilesAreListedByName) {
    dir.Write("Twin.tbl", "");
    dir.Write("Classic.tbl", "");
    dir.Write("UPPER.TBL", "");
    dir.Write("notes.txt", "");
    dir.Write("table.tbl.bak", "");
    dir.Write("two\nlines.tbl", "");
    std::filesystem::create_directory(dir.Path() / "folder.tbl");
    Settings settings(Registry());
    const std::vector<std::string> expected = {"Classic.tbl", "Twin.tbl", "UPPER.TBL"};
    EXPECT_EQ(settings.TableFileList(), expected);
    dir.Write("Another.tbl", "");
    EXPECT_EQ(settings.TableFileList(), expected) << "kept until listed again";
    // Listing again reads the folder anew. "Another.tbl" sorts before "Classic.tbl", so it has to
    // come first.
    EXPECT_EQ(settings.ListTableFiles().front(), "Another.tbl");
}

TEST_F(SettingsTest, WithoutTableFilesStartUpFails) {
    Settings settings(Registry());
    try {
        // The default table is empty and the folder holds no board, so there is nothing to choose
        // from.
        settings.EnsureTableSelected();
        FAIL();
    } catch (const ETableFile& e) {
        EXPECT_EQ(e.Code(), -305);
    }
}

TEST_F(SettingsTest, AnEmptyTableTakesTheFirstFileAndIsSavedAtExit) {
    dir.Write("Twin.tbl", "");
    dir.Write("Classic.tbl", "");
    // The reader must be in place before the first call of Instance, which builds the object from
    // what it returns.
    Settings::SetRegistryReader([this] { return Registry(); });
    Settings::Instance().EnsureTableSelected();
    EXPECT_EQ(Settings::Instance().Table(), "Classic.tbl");
    EXPECT_EQ(Settings::Instance().Pending().table, "Classic.tbl");
    // Destroying the instance is what saves it here; no test line calls the save.
    Settings::DestroyInstance();
    EXPECT_NE(dir.Read("settings.ini").find("\nTable=Classic.tbl\n"), std::string::npos);

    // Written between the two instances on purpose: earlier, the save on destruction would
    // overwrite it; later, the new instance would already have read the old file.
    dir.Write("settings.ini", kFullFile);
    Settings::Instance().EnsureTableSelected();
    // No Grand.tbl exists in the folder, so a table that is already named is kept without a look
    // at the disk.
    EXPECT_EQ(Settings::Instance().Table(), "Grand.tbl") << "a chosen table stays";
    Settings::DestroyInstance();
    // The reader holds a pointer to this fixture and must be cleared before the fixture is gone.
    Settings::SetRegistryReader(nullptr);
}

}  // namespace
}  // namespace Tessarix
