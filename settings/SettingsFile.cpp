#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    while (std::getline(in, line))
        ParseLine(std::move(line), settings);
    return settings;
}

}  // namespace

std::string ReadSettingsText(const std::string& path) {
    // Without waiting: a FIFO or a device in the file's place must not hold up the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw ESettFile();
    struct stat info {};
    std::string text;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[4096];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!ok) throw ESettFile();
    return text;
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
