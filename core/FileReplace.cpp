/*
 * Replaces a file through a temporary one in the same folder, so the old contents stay in place
 * until the new ones are complete. The ReplaceFileContents overloads and
 * ReplacePrivateFileContents all end in Replace, which resolves links with SaveTarget, then
 * creates, fills, flushes, closes and renames the temporary file in that order. CanReplaceFile
 * tries only the creating step, and RemoveReplaceLeftovers finds abandoned files by their names,
 * so the three must agree on the name pattern.
 */
#include "core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace Tessarix {
namespace {

// write may take fewer bytes than it was offered, so the loop goes on from where it stopped: if 4
// of 10 bytes are taken, data moves on by 4 and 6 are left. Empty contents succeed without a call.
// On false, errno still holds the reason, which Replace reports.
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

constexpr int kMostLinks = 40;            // as the system allows in one path
constexpr std::size_t kUniqueLength = 6;  // mkstemp's "XXXXXX"

// The file that a save of `path` replaces: the path itself, or the end of its chain of links
// (which need not exist yet).
std::filesystem::path SaveTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target = path;
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code error;
        // A name that does not exist is no link either, so a dangling chain ends at the file its
        // last link names, and the save creates it there.
        if (!fs::is_symlink(fs::symlink_status(target, error))) break;
        const fs::path next = fs::read_symlink(target, error);
        if (error) break;
        // A relative link counts from the folder holding the link, not from the working directory:
        // "/a/s.ini" pointing to "../b/t.ini" gives "/a/../b/t.ini".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

bool IsLeftoverOf(const std::string& name, const std::string& file) {
    if (name.size() != file.size() + 1 + kUniqueLength || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.') {
        return false;
    }
    for (std::size_t i = file.size() + 1; i < name.size(); ++i) {
        // isalnum is undefined for negative values, which a plain char above 127 may have, hence
        // the cast.
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

}  // namespace

void RemoveReplaceLeftovers(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target = SaveTarget(path);
    const std::string file = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    // The names are gathered first, because it is unspecified whether a running directory
    // iteration notices files removed meanwhile.
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::regular &&
            IsLeftoverOf(it->path().filename().string(), file)) {
            leftovers.push_back(it->path());
        }
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, error);
}

bool CanReplaceFile(const std::string& path, std::error_code& error) {
    error.clear();
    const std::string target = SaveTarget(path).string();
    struct stat info {};
    // A temporary file can be made beside a folder just as well, but the rename over the folder
    // would fail, so this case needs its own test.
    if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return false;
    }
    std::string pattern = target + ".XXXXXX";
    // mkstemp writes the name it chose over the X's, so it needs a writable buffer with its own
    // terminating zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    ::close(fd);
    ::unlink(name.data());
    return true;
}

bool ReplaceFileContents(const std::string& path, std::string_view contents) {
    std::error_code ignored;
    return ReplaceFileContents(path, contents, ignored);
}

bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         std::error_code& error) {
    return ReplaceFileContents(
        path, contents, [](const char* from, const char* to) { return std::rename(from, to); },
        error);
}

bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename) {
    std::error_code ignored;
    return ReplaceFileContents(path, contents, rename, ignored);
}

namespace {

bool Replace(const std::string& path, std::string_view contents, const RenameFunction& rename,
             std::error_code& error, bool secret) {
    error.clear();
    // The reason of the first step that fails, before the clean-up can change errno.
    const auto failed = [&error] {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return false;
    };
    const std::string target = SaveTarget(path).string();
    std::string pattern = target + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    errno = 0;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return failed();

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    // mkstemp creates the file for its owner alone, so the mode has to be set explicitly. The mask
    // 07777 drops the file type and keeps the permission bits.
    mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (secret) mode = 0600;
    errno = 0;
    // The flush must come before the rename, or a crash could leave the final name on incomplete
    // data. The chain stops at the first failure, so errno belongs to that step.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    // The reason is taken before close, which may overwrite errno.
    if (!ok) failed();
    // close can report a late write error, which also stops the rename. If an earlier step failed,
    // its reason is kept.
    if (::close(fd) != 0 && ok) ok = failed();
    if (ok) {
        // A supplied rename function may fail without setting errno; with the old value cleared,
        // failed() then reports EIO instead of a stale reason.
        errno = 0;
        if (rename(name.data(), target.c_str()) != 0) ok = failed();
    }
    if (!ok) ::unlink(name.data());
    return ok;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename, std::error_code& error) {
    return Replace(path, contents, rename, error, false);
}

bool ReplacePrivateFileContents(const std::string& path, std::string_view contents,
                                std::error_code& error) {
    return Replace(
        path, contents, [](const char* from, const char* to) { return std::rename(from, to); },
        error, true);
}

}  // namespace Tessarix
