#pragma once
// The keys of settings.ini, in the order in which they are read and written, each with its
// default and the way its text becomes a value and back. Loading, saving, the defaults of a new
// GameSettings and the tests all walk this one table.

#include <array>
#include <string>
#include <string_view>

#include "settings/SettingKinds.h"
#include "settings/SettingsFile.h"

namespace Tessarix {

// The values that the settings sheet edits, and whether finished games are kept (the games
// window turns it on and off). A new object holds the defaults of the table.
struct GameSettings {
    GameSettings();

    SeatSetting firstPlayer;
    std::string firstPlayerName;
    SeatSetting secondPlayer;
    std::string secondPlayerName;
    LanguageSetting language;
    int bagSize = 0;  // key AmountLettersInPool: 0..2, LetterSet::TileCounts's pool
    std::string table;
    Level level{};     // key Difficult: the computer's level
    int rackSize = 0;  // key AmountLettersInHand: the tiles of a rack
    bool useCustomDictionary = false;
    // The computer, the hint list and the review leave out the offensive-word list.
    bool avoidOffensiveWords = true;
    bool keepGames = true;
    // The on-screen keyboard in a wide (desktop) window; the handheld layout always has it.
    bool screenKeyboard = false;

    bool operator==(const GameSettings&) const = default;
};

struct SettingKey {
    const char* name;
    // The value of a file without the key, as the file would hold it.
    const char* defaultText;
    // Stores the value of a text; false, storing nothing, for a text the key cannot hold.
    bool (*read)(std::string_view text, GameSettings& game, LanguageSetting& interfaceLanguage);
    std::string (*write)(const GameSettings& game, const LanguageSetting& interfaceLanguage);
};

extern const std::array<SettingKey, 14> kSettingKeys;

// Every value at its default.
void TakeDefaults(GameSettings& game, LanguageSetting& interfaceLanguage);

// Reads every key of the table; a key the file lacks, or a text the key cannot hold, gives that
// key's default and leaves the others as the file has them.
void ReadSettingKeys(const SettingsMap& file, GameSettings& game,
                     LanguageSetting& interfaceLanguage);

// The file's text: one "key=value" line per key of the table. A value is written up to its
// first line break, so that each key keeps its one line.
std::string WriteSettingKeys(const GameSettings& game, const LanguageSetting& interfaceLanguage);

}  // namespace Tessarix
