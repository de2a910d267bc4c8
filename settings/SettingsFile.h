#pragma once
// settings.ini: one "key=value" per line, no sections, no quoting, no trimming.
//
//   ; a comment
//   Table=map=1.tbl        key "Table", value "map=1.tbl" (later "=" belong to the value)
//   Language               key "Language", empty value
//
// Empty lines are skipped; a key seen again replaces the earlier value. Lines longer than
// 1023 characters are outside the format and are skipped whole.

#include <map>
#include <string>

namespace Tessarix {

using SettingsMap = std::map<std::string, std::string>;

// Throws ESettFile when the file cannot be read or is not a regular file (a FIFO or a device
// is never waited for).
SettingsMap ReadSettingsFile(const std::string& path);
// The file's text as it stands, with the same checks.
std::string ReadSettingsText(const std::string& path);
// SettingsMap parsed from text already in memory.
SettingsMap ParseSettings(const std::string& text);
// The value stored for the key; throws ENoKey when the file had no such key.
const std::string& SettingValue(const SettingsMap& settings, const std::string& key);

}  // namespace Tessarix
