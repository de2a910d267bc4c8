#pragma once
// The texts that Qt itself shows (the buttons of message boxes, the standard context menus)
// follow the interface language, as the handheld's own boxes followed the device's language.
// Without Qt's Russian translation installed they stay English.

#include "settings/SettingKinds.h"

namespace Tessarix {

void UseSystemTexts(const LanguageSetting& interfaceLanguage);

}  // namespace Tessarix
