#include "dictionary/UserWords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "core/FileReplace.h"
#include "core/RegularFile.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {
namespace {

// Far beyond a list typed by hand; a larger file is not read.
constexpr std::size_t kLargestUserFile = std::size_t{1} << 30;

// True when the file exists, is not empty and its last byte is not a line feed.
bool LastLineUnterminated(const std::string& path) {
    const std::optional<std::string> text = ReadRegularFile(path, kLargestUserFile);
    return text && !text->empty() && text->back() != '\n';
}

// Cuts the first line off `text` and returns it without its end: what ends a line is decided
// here alone. A line feed, a carriage return and the pair "\r\n" each end a line, so that a list
// written on any system reads alike and no word is glued to the next by a stray return.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end != std::string_view::npos && text[end] == '\r' && next < text.size() &&
        text[next] == '\n') {
        ++next;
    }
    text.remove_prefix(next);
    return line;
}

}  // namespace

std::vector<std::string> ReadUserWords(const std::string& path) {
    // Nothing from a FIFO or the like, which would keep the game waiting.
    const std::string text = ReadRegularFile(path, kLargestUserFile).value_or(std::string());
    std::vector<std::string> words;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = TakeLine(rest);
        if (!line.empty() && line.size() <= kLongestUserLine) words.emplace_back(line);
    }
    return words;
}

void LoadUserWords(Dictionary& dictionary, const std::string& path) {
    dictionary.AddWords(ReadUserWords(path));
}

bool AppendUserWord(const std::string& path, std::string_view word, std::error_code& error) {
    error.clear();
    if (word.empty() || word.find_first_of("\r\n") != std::string_view::npos) return true;
    std::string line;
    if (LastLineUnterminated(path)) line += '\n';
    line.append(word);
    line += '\n';

    const auto failed = [&error] {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return false;
    };
    errno = 0;
    // Without waiting for a reader of a FIFO in the list's place; only a regular file is written.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return failed();
    struct stat before {};
    bool ok = ::fstat(fd, &before) == 0;
    if (!ok) {
        failed();
    } else if (!S_ISREG(before.st_mode)) {
        ok = false;
        error = NotRegularError();
    }
    const char* data = line.data();
    std::size_t left = ok ? line.size() : 0;
    while (left > 0) {
        errno = 0;
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ok = failed();
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (!ok && left > 0) {
        // Half a word left at the end would be read back as a word of its own: cut it off.
        // Should that fail too, nothing more can be done.
        [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
    }
    ::close(fd);
    return ok;
}

void AppendUserWord(const std::string& path, std::string_view word) {
    std::error_code ignored;
    AppendUserWord(path, word, ignored);
}

bool WriteUserWords(const std::string& path, const std::vector<std::string>& words) {
    std::error_code ignored;
    return WriteUserWords(path, words, ignored);
}

bool WriteUserWords(const std::string& path, const std::vector<std::string>& words,
                    std::error_code& error) {
    std::string text;
    for (const std::string& word : words) {
        if (word.empty() || word.find_first_of("\r\n") != std::string::npos) continue;
        text += word;
        text += '\n';
    }
    return ReplaceFileContents(path, text, error);
}

}  // namespace Tessarix
