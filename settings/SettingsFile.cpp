#include "settings/SettingsFile.h"

#include <sstream>

#include "core/Exceptions.h"
#include "core/RegularFile.h"

namespace Tessarix {
namespace {

constexpr std::size_t kLongestLine = 1023;
// Far beyond any settings file of ours.
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

void ParseLine(std::string line, SettingsMap& settings) {
    // Text mode on the handheld dropped the carriage return of a CRLF file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.size() > kLongestLine || line.front() == ';') return;
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
        settings[line] = std::string();
    } else {
        settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

SettingsMap ParseStream(std::istream& in) {
    SettingsMap settings;
    std::string line;
    while (std::getline(in, line))
        ParseLine(std::move(line), settings);
    return settings;
}

}  // namespace

std::string ReadSettingsText(const std::string& path) {
    // A FIFO or a device in the file's place must not hold up the start.
    std::optional<std::string> text = ReadRegularFile(path, kLargestFile);
    if (!text) throw ESettFile();
    return std::move(*text);
}

SettingsMap ReadSettingsFile(const std::string& path) {
    return ParseSettings(ReadSettingsText(path));
}

SettingsMap ParseSettings(const std::string& text) {
    std::istringstream in(text);
    return ParseStream(in);
}

const std::string& SettingValue(const SettingsMap& settings, const std::string& key) {
    const auto found = settings.find(key);
    if (found == settings.end()) throw ENoKey();
    return found->second;
}

}  // namespace Tessarix
