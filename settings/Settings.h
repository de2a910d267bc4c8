#pragma once
// The user's choices and the data that follow from the chosen game language.
//
// Most values have two copies: the active one, used by the running game and written to
// settings.ini, and the pending one, written by the settings sheet and made active by
// ApplyPendingSettings when the next game starts. The interface language has one copy and
// takes effect at once. The game thread reads while the user-interface thread writes, so every
// access takes the object's lock and strings are returned as copies.
//
// settings.ini, in the order the keys are read and written (SettingKeys.h has the table):
//
//   FirstPlayer=human
//   FirstPlayerName=1.human
//   SecondPlayer=computer
//   SecondPlayerName=2.computer
//   Language=english
//   InterfaceLanguage=english
//   AmountLettersInPool=1
//   Table=Classic.tbl
//   Difficult=2
//   AmountLettersInHand=7
//   UseCustomDictionary=1
//   AvoidOffensiveWords=1
//   KeepGames=1
//   ScreenKeyboard=0
//
// Texts are 8-bit Windows-1251; the installation folder and table file names are the file
// system's own bytes.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/LetterSet.h"
#include "settings/SettingKeys.h"

namespace Tessarix {

// What the registry stand-in holds under the program's key "\Software\Quenvale\Tessarix".
struct InstallRegistry {
    InstallRegistry() = default;
    InstallRegistry(bool key, std::optional<std::string> folder)
        : keyExists(key), installDir(std::move(folder)) {}

    bool keyExists = false;
    std::optional<std::string> installDir;  // the value "InstallDir", when present
    // An installation for every user has a read-only folder: the player's files then live in
    // folders of the player's own. Unset, they are in the installation folder.
    std::optional<std::string> configDir;  // settings.ini and window.ini
    std::optional<std::string> playerDir;  // the word lists and the game record
    std::optional<std::string> cacheDir;   // the computer's word index of each dictionary
};

// The player's files, by the folder they belong in.
inline constexpr const char* kPlayerConfigFiles[] = {"settings.ini", "window.ini"};
// (lastgame.rec: kRecordFileName, the game record.)
inline constexpr const char* kPlayerDataFiles[] = {"english.cus", "russian.cus", "lastgame.rec"};

class Settings {
public:
    // Reads the installation folder and settings.ini. Throws ERegMissing when the key is missing;
    // a missing settings.ini gives the defaults, and a key it lacks or cannot hold takes its own
    // default alone.
    explicit Settings(const InstallRegistry& registry);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The process-wide object, created on first use from the registry reader and saved again
    // when the process ends.
    static Settings& Instance();
    static void SetRegistryReader(std::function<InstallRegistry()> reader);
    // Drops the process-wide object (saving it), so that the next Instance() loads anew.
    static void DestroyInstance();

    GameSettings Active() const;
    GameSettings Pending() const;
    void SetPending(const GameSettings& pending);
    LanguageSetting InterfaceLanguage() const;
    void SetInterfaceLanguage(const LanguageSetting& language);

    // Active values one at a time.
    SeatSetting FirstPlayer() const;
    std::string FirstPlayerName() const;
    SeatSetting SecondPlayer() const;
    std::string SecondPlayerName() const;
    LanguageSetting Language() const;
    int BagSize() const;
    std::string Table() const;
    Level ComputerLevel() const;
    int RackSize() const;
    bool UseCustomDictionary() const;
    bool AvoidOffensiveWords() const;
    // Whether finished games go into the kept games' folder; set at once in both copies.
    bool KeepGames() const;
    void SetKeepGames(bool keep);
    // Whether a wide window shows the on-screen keyboard for typing; set at once in both copies.
    bool ScreenKeyboard() const;
    void SetScreenKeyboard(bool on);
    // The kept games' folder (ending with "/") in the player's folder; empty without one.
    std::string KeptGamesFolder() const;

    // Always ends with "/" once set; empty when the registry has no InstallDir.
    std::string InstallFolder() const;
    // Where settings.ini and window.ini are, and where the word lists and the game record are:
    // the installation folder unless the registry named folders of the player's own.
    std::string ConfigFolder() const;
    std::string PlayerFolder() const;
    std::string TablePath() const;
    std::string DictionaryPath() const;
    std::string UserWordsFileName() const;
    std::string UserWordsPath() const;
    // The user word list of either language, for the dictionary editor.
    std::string UserWordsPathFor(const std::string& language) const;

    // The letter set of the active game language and the tile counts of the active bag size.
    const LetterSet& Letters() const;
    std::vector<int> TileCounts() const;
    int JokerCode() const { return Letters().JokerCode(); }
    char ShownLetter(int code) const { return Letters().ShownLetter(code); }
    int LetterCode(char letter) const { return Letters().LetterCode(letter); }
    int LetterValue(char letter) const { return Letters().LetterValue(letter); }
    int SquareValue(int value) const { return Letters().SquareValue(value); }

    // Makes the pending values active and derives the language data again.
    void ApplyPendingSettings();
    // Writes settings.ini and returns the system's reason when it could not be written (an
    // empty error when it was, or had been already); the file is then as it was, never
    // half-written. A text value is written up to its first line break, so that each key keeps
    // its one line. What the file holds already (written or read) is not written again; a text that
    // failed is tried again at the next call.
    std::error_code SaveSettings() const;
    // The same with the pending values: when the player has confirmed choices (the settings
    // sheet's Play, a new interface language, My dictionary's OK), so that they outlast a
    // program that is killed. The game applies them as it starts, so the end of the program
    // finds nothing new to write.
    std::error_code SaveChosenSettings() const;
    // The path of settings.ini.
    std::string SettingsPath() const;

    // The table files (*.tbl) of the installation folder, sorted by name; searched again. Names
    // holding a line break are left out: settings.ini could not name them.
    std::vector<std::string> ListTableFiles();
    // The list as last searched (searched on first use).
    std::vector<std::string> TableFileList();
    // Throws ETableFile when no table file exists; an empty Table takes the first one.
    void EnsureTableSelected();
    // At the start of a game: when the active Table is not one of the table files of the
    // installation folder as listed now (the file is gone, or the value names a path such as
    // "../x.tbl" or "/x.tbl", which is never read), the first table file takes its place in the
    // active and the pending values. Returns the value replaced, empty when it was there. Throws
    // ETableFile when no table file exists.
    std::string ReplaceMissingTable();

private:
    void ResetToDefaults();
    std::error_code Write(bool pending) const;
    void SelectLanguageData();

    mutable std::mutex mutex_;
    std::string installFolder_;
    std::string configFolder_;
    std::string playerFolder_;
    GameSettings active_;
    GameSettings pending_;
    LanguageSetting interfaceLanguage_;
    const LetterSet* letters_ = &LetterSet::English();
    std::string dictionaryPath_;
    std::string userWordsFileName_ = "english.cus";
    std::optional<std::vector<std::string>> tableFiles_;
    bool saveOnDestroy_ = false;
    mutable std::optional<std::string> savedText_;  // the last text written, or read whole
};

}  // namespace Tessarix
