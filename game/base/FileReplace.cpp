/*
 * Replaces a file by writing a complete temporary file in the same directory and renaming it over
 * the old one. The same directory means the same file system, which rename needs.
 */
#include "game/base/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace Tessarix {
namespace {

bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view contents) {
    return ReplaceFileContents(path, contents, [](const char* from, const char* to) {
        return std::rename(from, to);
    });
}

bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename) {
    std::string pattern = path + ".XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    // Flushed before the rename, so that the new name cannot reach the disk ahead of its contents.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = rename(name.data(), path.c_str()) == 0;
    if (!ok) ::unlink(name.data());
    return ok;
}

}  // namespace Tessarix
