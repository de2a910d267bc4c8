#pragma once
// A newcomer's machine in a temporary folder: the game's folder holding what the installation
// puts there (board tables, dictionaries with their notices, help pages) and nothing of the
// player's yet; the registry stand-in (XDG_CONFIG_HOME), the other XDG folders (where no
// installation is to be found) and the single-instance socket (XDG_RUNTIME_DIR) in folders of
// their own; the offscreen platform unless another was chosen.
// The program is then run in this process through ProgramMain, as main() runs it.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/Startup.h"
#include "support/TempDir.h"

namespace TestSupport {

class FreshInstall {
public:
    // Sets the environment of this process; the folder is not registered yet.
    FreshInstall();

    // The game's folder.
    const std::filesystem::path& Folder() const { return folder_; }
    std::string Read(const std::string& name) const;

private:
    TempDir root_;
    std::filesystem::path folder_;
};

// The program's main() with these arguments (the first is the program's name). An exit from
// inside it ends this process with status 1.
int RunProgram(std::vector<std::string> arguments, const Tessarix::ShownHook& shown = {});

}  // namespace TestSupport
