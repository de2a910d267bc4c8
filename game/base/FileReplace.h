#pragma once
// Rewriting a user's file without ever leaving it half-written: the new contents go to a
// temporary file beside it, which is flushed to disk and then renamed over the old one. If any
// step fails, the old file is untouched and the temporary file is removed.

#include <functional>
#include <string>
#include <string_view>

namespace Tessarix {

using RenameFunction = std::function<int(const char* from, const char* to)>;

// Returns false when the file could not be replaced.
bool ReplaceFileContents(const std::string& path, std::string_view contents);
// The same with the final rename supplied, so that a test can make it fail.
bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename);

}  // namespace Tessarix
