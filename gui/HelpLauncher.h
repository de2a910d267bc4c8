#pragma once
// Opens the help: the help file of the interface language in the installation folder
// (tessarixEngl.htm, or tessarixRus.htm for Russian), at the anchor of the window that asked,
// in the program's own help window (HelpWindow). A help file that is not there is reported in
// a message box naming it; help never stops the game.

#include <QUrl>

#include <functional>
#include <string>

#include "settings/SettingKinds.h"

namespace GuiPrimitives {

namespace HelpAnchor {
constexpr const char* MainContents = "Main_Contents";
constexpr const char* OptionDescription = "detailed_option_description";
constexpr const char* EditDictionary = "edit_dictionary";
constexpr const char* JokerDescription = "joker_description";
// Beyond the handheld's: the game screen, the scoresheet, the hint list and the review.
constexpr const char* GameScreen = "screen";
constexpr const char* Scoresheet = "scoresheet";
constexpr const char* Hint = "hint";
constexpr const char* Review = "review";
// The kept games, their replay (also of an opened file) and the statistics.
constexpr const char* Games = "games";
constexpr const char* Statistics = "statistics";
}  // namespace HelpAnchor

void HelpLauncher(const std::string& anchor);

// The help file's URL for an anchor, language and installation folder (ending with "/").
QUrl HelpUrl(const std::string& anchor, const Tessarix::LanguageSetting& interfaceLanguage,
             const std::string& installFolder);

// The opener; the help window unless a test puts another in (null puts it back).
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace GuiPrimitives
