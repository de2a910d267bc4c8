#pragma once
// Rewriting a user's file without ever leaving it half-written: the new contents go to a
// temporary file beside it, which is flushed to disk and then renamed over the old one. If any
// step fails, the old file is untouched and the temporary file is removed.
//
// A path that is a symbolic link keeps the link: its target (followed to the end) is replaced.
// The temporary file is named "<file>.XXXXXX" (six letters or digits); one left behind by a
// process killed mid-save is removed by RemoveReplaceLeftovers.

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace Tessarix {

using RenameFunction = std::function<int(const char* from, const char* to)>;

// Returns false when the file could not be replaced.
bool ReplaceFileContents(const std::string& path, std::string_view contents);
// The same, setting `error` to the system's reason when the file could not be replaced (and
// clearing it when it was), so that the player can be told why.
bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         std::error_code& error);
// The same with the final rename supplied, so that a test can make it fail.
bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename);
bool ReplaceFileContents(const std::string& path, std::string_view contents,
                         const RenameFunction& rename, std::error_code& error);

// The same for a file that holds a secret: readable and writable by its owner only (0600),
// whatever the file being replaced allowed.
bool ReplacePrivateFileContents(const std::string& path, std::string_view contents,
                                std::error_code& error);

// Whether the file could be replaced now, found out without touching it: a temporary file is
// made beside it and removed again. False with the reason in `error` when it could not.
bool CanReplaceFile(const std::string& path, std::error_code& error);

// Removes the temporary files of this naming beside the file (or beside its link target). Only
// for a moment when no save of the file can be under way.
void RemoveReplaceLeftovers(const std::string& path);

}  // namespace Tessarix
