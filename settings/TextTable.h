#pragma once
// Every text the game shows in its own windows and boxes, in English and Russian, by number.
// Texts come back as 8-bit Windows-1251. English is taken for LanguageKind::English only; any
// other value, an unknown one included, means Russian. The game thread reads texts while the
// user-interface thread may switch the language, so the language is held atomically and the maps
// never change.

#include <atomic>
#include <map>
#include <string>

#include "settings/SettingKinds.h"
#include "settings/TextIds.h"

namespace Tessarix {

class TextTable {
public:
    explicit TextTable(const LanguageSetting& language);
    // The language as settings.ini would name it.
    explicit TextTable(const std::string& language);

    // The process-wide table, created on first use in the interface language of the settings.
    static TextTable& Instance();

    // The text in the current language; the empty text for a number not in the table.
    std::string GetText(int number) const;
    void SetLanguage(const LanguageSetting& language);
    void SetLanguage(const std::string& language);
    // "english" or "russian".
    std::string Language() const;

private:
    std::map<int, std::string> english_;
    std::map<int, std::string> russian_;
    std::atomic<bool> isEnglish_;
};

}  // namespace Tessarix
