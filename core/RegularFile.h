#pragma once
// Reading one of our files whole, only when it is a regular file: a FIFO, a device or a folder
// in its place is refused at once instead of keeping the game waiting (the file is opened
// without waiting and checked before a byte is read).

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace Tessarix {

// The file's bytes, or nothing with `error` set: the system's reason (ENOENT when it is missing),
// NotRegularError() for a FIFO or the like, EFBIG when it holds more than `limit` bytes.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           std::error_code& error);
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit);

// The error ReadRegularFile gives for something that is no regular file ("not a regular file").
std::error_code NotRegularError();

}  // namespace Tessarix
