/*
 * Points the word index's cache at the located installation's folder before a caller gets the
 * registry, or at an empty path.
 */
#include "shell/Installation.h"

#include "ai/WordIndex.h"
#include "platform/Installation.h"

namespace Tessarix {

InstallRegistry LocateInstallation() {
    InstallRegistry registry = Platform::FindInstallation();
    WordIndex::SetCacheFolder(registry.cacheDir.value_or(""));
    return registry;
}

}  // namespace Tessarix
