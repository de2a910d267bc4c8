/*
 * Reads a whole file into memory after checking, on the opened descriptor itself, that it is a
 * regular file within the limit. Every failure after the opening sets the error and still reaches
 * the one close at the end, where the error decides between text and nothing.
 */
#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Tessarix {
namespace {

// Our own reason, so that a FIFO is not reported as some other fault of the system's.
class NotRegularCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "tessarix-file"; }
    std::string message(int) const override { return "not a regular file"; }
};

// Error categories compare by address, so all these errors must share this one object.
const NotRegularCategory& NotRegular() {
    static const NotRegularCategory category;
    return category;
}

}  // namespace

std::error_code NotRegularError() {
    // The value must not be 0: an error_code of 0 tests as no error, and ReadRegularFile would
    // return an empty text.
    return {1, NotRegular()};
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           std::error_code& error) {
    error.clear();
    // Without O_NONBLOCK, opening a FIFO for reading would wait until somebody opens it for
    // writing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::error_code(errno, std::generic_category());
    } else if (!S_ISREG(info.st_mode)) {
        error = NotRegularError();
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        // A file of exactly the limit is still accepted.
        error = std::make_error_code(std::errc::file_too_large);
    } else {
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                error = std::error_code(errno, std::generic_category());
                break;
            }
            if (got == 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            // A file growing while it is read.
            if (text.size() > limit) {
                error = std::make_error_code(std::errc::file_too_large);
                break;
            }
        }
    }
    ::close(fd);
    if (error) return std::nullopt;
    return text;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    std::error_code ignored;
    return ReadRegularFile(path, limit, ignored);
}

}  // namespace Tessarix
