#pragma once
// Where the game's data and the player's files are, as the program finds them at start-up.
//
// The InstallDir value names the installation folder. When it is missing (an installation for
// every user: no install step ran for this user), or the folder it names holds no board table
// any more, the folder is looked for where an installation puts it: relative to the program
// itself, then in the XDG data folders; the one found is written as the value. Nothing found
// leaves the registry as it was read (no key: the program's installation message).
//
// An installation for every user has the marker file kSystemWideMarker in its folder, which is
// read-only: the player's files are then in the XDG folders, ~/.config/Quenvale/Tessarix/
// (settings.ini, window.ini) and ~/.local/share/Quenvale/Tessarix/ (the word lists, the game
// record), the word index cache in ~/.cache/Quenvale/Tessarix/. Files of the player's found in
// an older place (the folder the value named before, or the data folder for the two files that
// now go to the config folder) are moved there once; a file already there is never replaced.

#include <string>
#include <vector>

#include "settings/Settings.h"

namespace Tessarix::Platform {

inline constexpr const char* kSystemWideMarker = "system-wide";

// The folders an installation puts the data in, in the order they are searched.
std::vector<std::string> DataFolderCandidates();
// The registry as read, completed as above from the given candidates.
InstallRegistry FindInstallation(const std::vector<std::string>& candidates);
// The same from DataFolderCandidates(): what the program uses.
InstallRegistry FindInstallation();

}  // namespace Tessarix::Platform
