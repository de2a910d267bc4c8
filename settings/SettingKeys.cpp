/*
 * Turns the text of settings.ini into values and back by walking one table, kSettingKeys. Each row
 * pairs a key and its default text with a reader that parses and stores, and a writer that gives
 * the text back. TakeDefaults and ReadSettingKeys feed the readers, and WriteSettingKeys joins
 * what the writers return. The interface language is not part of GameSettings, so it travels
 * beside it as a separate argument.
 */
#include "settings/SettingKeys.h"

#include <charconv>

#include "core/LetterSet.h"

namespace Tessarix {
namespace {

constexpr int kSmallestHand = 2;  // a first word needs two tiles
constexpr int kLargestHand = 7;   // the rack shows eight slots, one kept for a regained joker

// A decimal integer filling the whole text, a "+" allowed in front.
bool ParseInt(std::string_view text, int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a leading minus but no plus, so the plus is stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // Requiring the end to be reached refuses "7x"; a number too large for an int fails through
    // the error code.
    return error == std::errc() && end == last && first != last;
}

bool ParseIntIn(std::string_view text, int low, int high, int& value) {
    // Parsed into a local so that a refused text leaves the caller's value alone: "7x" has already
    // stored 7 by the time the x is noticed.
    int parsed = 0;
    if (!ParseInt(text, parsed) || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// A line break inside a name would otherwise start a new line, which could be read back as another
// key. "Ann\nTable=x" is cut to "Ann"; without a break the whole value is kept.
std::string OneLine(const std::string& value) {
    return value.substr(0, value.find_first_of("\r\n"));
}

using Values = GameSettings;
using Interface = LanguageSetting;

}  // namespace

// Constant initialization makes the table ready before any dynamic initializer runs, so even a
// global GameSettings can walk it. A new row needs the count raised here and in the header. Its
// default must be a text its own reader accepts, because the result of reading a default is not
// checked.
constinit const std::array<SettingKey, 14> kSettingKeys = {{
    {"FirstPlayer", "human",
     [](std::string_view t, Values& g, Interface&) {
         // Reading a seat cannot fail: a misspelt word is kept as Unknown and does not fall back
         // to "human".
         g.firstPlayer = SeatSetting::Read(t);
         return true;
     },
     [](const Values& g, const Interface&) { return g.firstPlayer.Text(); }},
    {"FirstPlayerName", "1.human",
     [](std::string_view t, Values& g, Interface&) {
         g.firstPlayerName = t;
         return true;
     },
     [](const Values& g, const Interface&) { return g.firstPlayerName; }},
    {"SecondPlayer", "computer",
     [](std::string_view t, Values& g, Interface&) {
         g.secondPlayer = SeatSetting::Read(t);
         return true;
     },
     [](const Values& g, const Interface&) { return g.secondPlayer.Text(); }},
    {"SecondPlayerName", "2.computer",
     [](std::string_view t, Values& g, Interface&) {
         g.secondPlayerName = t;
         return true;
     },
     [](const Values& g, const Interface&) { return g.secondPlayerName; }},
    {"Language", "english",
     [](std::string_view t, Values& g, Interface&) {
         g.language = LanguageSetting::Read(t);
         return true;
     },
     [](const Values& g, const Interface&) { return g.language.Text(); }},
    {"InterfaceLanguage", "english",
     [](std::string_view t, Values&, Interface& i) {
         // The one row that stores into the separate interface language and leaves GameSettings
         // alone.
         i = LanguageSetting::Read(t);
         return true;
     },
     [](const Values&, const Interface& i) { return i.Text(); }},
    // The bag sizes the letter sets have.
    {"AmountLettersInPool", "1",
     [](std::string_view t, Values& g, Interface&) {
         return ParseIntIn(t, 0, LetterSet::kPoolSizes - 1, g.bagSize);
     },
     [](const Values& g, const Interface&) { return std::to_string(g.bagSize); }},
    // Empty: the first table file found.
    {"Table", "",
     [](std::string_view t, Values& g, Interface&) {
         g.table = t;
         return true;
     },
     [](const Values& g, const Interface&) { return g.table; }},
    // Every number is kept (see Level).
    {"Difficult", "2",
     [](std::string_view t, Values& g, Interface&) {
         int level = 0;
         if (!ParseInt(t, level)) return false;
         // Level has int as its fixed underlying type, so a number without a name, such as 9,
         // survives the cast and is written back as "9".
         g.level = static_cast<Level>(level);
         return true;
     },
     [](const Values& g, const Interface&) { return std::to_string(static_cast<int>(g.level)); }},
    {"AmountLettersInHand", "7",
     [](std::string_view t, Values& g, Interface&) {
         // A hand of 1 or 8 is refused, not clamped, so ReadSettingKeys then gives the default of
         // 7.
         return ParseIntIn(t, kSmallestHand, kLargestHand, g.rackSize);
     },
     [](const Values& g, const Interface&) { return std::to_string(g.rackSize); }},
    // On only for the number 1.
    {"UseCustomDictionary", "1",
     [](std::string_view t, Values& g, Interface&) {
         int number = 0;
         if (!ParseInt(t, number)) return false;
         // A 2 is a valid number and turns this off, to be saved as "0"; a text that is no number
         // is refused and gives the default, on.
         g.useCustomDictionary = number == 1;
         return true;
     },
     [](const Values& g, const Interface&) {
         return std::string(g.useCustomDictionary ? "1" : "0");
     }},
    // 1 or 0; anything else reads as the default, on.
    {"AvoidOffensiveWords", "1",
     [](std::string_view t, Values& g, Interface&) {
         int number = 0;
         if (!ParseIntIn(t, 0, 1, number)) return false;
         g.avoidOffensiveWords = number == 1;
         return true;
     },
     [](const Values& g, const Interface&) {
         return std::string(g.avoidOffensiveWords ? "1" : "0");
     }},
    // Off only for the number 0.
    {"KeepGames", "1",
     [](std::string_view t, Values& g, Interface&) {
         int number = 0;
         if (!ParseInt(t, number)) return false;
         // Here a 2 means on, and is saved as "1".
         g.keepGames = number != 0;
         return true;
     },
     [](const Values& g, const Interface&) { return std::string(g.keepGames ? "1" : "0"); }},
    // On only for the number 1.
    {"ScreenKeyboard", "0",
     [](std::string_view t, Values& g, Interface&) {
         int number = 0;
         if (!ParseInt(t, number)) return false;
         g.screenKeyboard = number == 1;
         return true;
     },
     [](const Values& g, const Interface&) { return std::string(g.screenKeyboard ? "1" : "0"); }},
}};

GameSettings::GameSettings() {
    // The table also has a row for the interface language, which needs somewhere to store its
    // default; the value is then dropped.
    LanguageSetting unused;
    TakeDefaults(*this, unused);
}

void TakeDefaults(GameSettings& game, LanguageSetting& interfaceLanguage) {
    for (const SettingKey& key : kSettingKeys) {
        key.read(key.defaultText, game, interfaceLanguage);
    }
}

void ReadSettingKeys(const SettingsMap& file, GameSettings& game,
                     LanguageSetting& interfaceLanguage) {
    // The loop follows the table, not the file, so keys in the file that have no row are ignored,
    // and WriteSettingKeys does not write them back.
    for (const SettingKey& key : kSettingKeys) {
        // A key the file lacks (an older file, or a line too long to read) takes its default
        // alone: a setting added later must not reset the others on an upgrade.
        const auto found = file.find(key.name);
        // The test for a missing key comes first, since found may be dereferenced only when it is
        // not end(). Either way the row's value is set, so nothing from the object's earlier state
        // remains.
        if (found == file.end() || !key.read(found->second, game, interfaceLanguage)) {
            key.read(key.defaultText, game, interfaceLanguage);
        }
    }
}

std::string WriteSettingKeys(const GameSettings& game, const LanguageSetting& interfaceLanguage) {
    std::string text;
    for (const SettingKey& key : kSettingKeys) {
        text += std::string(key.name) + "=" + OneLine(key.write(game, interfaceLanguage)) + "\n";
    }
    return text;
}

}  // namespace Tessarix
