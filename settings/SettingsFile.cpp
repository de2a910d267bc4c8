#include "settings/SettingsFile.h"

#include <fstream>
#include <sstream>

#include "game/base/Exceptions.h"

namespace Tessarix {
namespace {

constexpr std::size_t kLongestLine = 1023;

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
    while (std::getline(in, line)) ParseLine(std::move(line), settings);
    return settings;
}

}  // namespace

SettingsMap ReadSettingsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ESettFile();
    return ParseStream(file);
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
