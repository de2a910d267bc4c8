#pragma once
// The handheld kept the installation folder in the registry, as the value "InstallDir" under
// "\Software\Quenvale\Tessarix". Here the key is the settings file of organisation "Quenvale",
// application "Tessarix" in the user's configuration folder (~/.config/Quenvale/Tessarix.conf,
// or under $XDG_CONFIG_HOME); the key exists when that file does.

#include <string>

#include "settings/Settings.h"

namespace Tessarix::Platform {

// Reads the key and its InstallDir value.
InstallRegistry ReadInstallRegistry();
// Whether the folder's name can be stored exactly: the key holds text, so a name whose bytes are
// not UTF-8 would come back as another folder.
bool CanStoreInstallDir(const std::string& folder);
// Creates the key if needed and stores InstallDir (the folder as the file system names it).
// Returns false when the file could not be written or the name cannot be stored exactly.
bool WriteInstallDir(const std::string& folder);
// Where the key lives, for messages and tests.
std::string RegistryFilePath();

}  // namespace Tessarix::Platform
