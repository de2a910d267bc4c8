#pragma once
// The tools read the game's data folder as given. An installation for every user (the marker
// file "system-wide" in the folder) is read-only: the computer's word index is then cached in
// the user's cache folder, as the game caches it, never beside the dictionaries.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "ai/WordIndex.h"

namespace Tessarix {

inline void CacheWordIndexForFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::exists(fs::path(folder) / "system-wide", error)) return;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base;
    if (cache && *cache == '/') {
        base = cache;
    } else if (home && *home) {
        base = fs::path(home) / ".cache";
    } else {
        return;
    }
    const fs::path target = base / "Quenvale" / "Tessarix";
    fs::create_directories(target, error);
    WordIndex::SetCacheFolder(target.string());
}

}  // namespace Tessarix
