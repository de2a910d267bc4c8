#include "dictionary/UserWords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "dictionary/Dictionary.h"
#include "game/base/FileReplace.h"

namespace Tessarix {
namespace {

// True when the file exists, is not empty and its last byte is not a line feed.
bool LastLineUnterminated(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) return false;
    file.seekg(-1, std::ios::end);
    char last = '\n';
    return file.get(last) && last != '\n';
}

// Cuts the first line off `text` and returns it without its end: what ends a line is decided
// here alone. A line feed ends a line, and a carriage return just before it belongs to the end,
// so that a list written with "\r\n" reads alike.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<std::string> ReadUserWords(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> words;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        if (!line.empty()) words.emplace_back(line);
    }
    return words;
}

void LoadUserWords(Dictionary& dictionary, const std::string& path) {
    for (const std::string& word : ReadUserWords(path))
        dictionary.AddWord(word);
}

void AppendUserWord(const std::string& path, std::string_view word) {
    if (word.empty() || word.find_first_of("\r\n") != std::string_view::npos) return;
    std::string line;
    if (LastLineUnterminated(path)) line += '\n';
    line.append(word);
    line += '\n';

    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    struct stat before {};
    if (::fstat(fd, &before) == 0) {
        const char* data = line.data();
        std::size_t left = line.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        if (left > 0) {
            // Half a word left at the end would be read back as a word of its own: cut it off.
            // Should that fail too, nothing more can be done.
            [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        }
    }
    ::close(fd);
}

bool WriteUserWords(const std::string& path, const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (word.empty() || word.find_first_of("\r\n") != std::string::npos) continue;
        text += word;
        text += '\n';
    }
    return ReplaceFileContents(path, text);
}

}  // namespace Tessarix
