#include "dictionary/UserWords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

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

}  // namespace

void LoadUserWords(Dictionary& dictionary, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) dictionary.AddWord(line);
    }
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
