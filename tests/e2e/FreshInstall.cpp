#include "FreshInstall.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "shell/ProgramMain.h"

namespace TestSupport {

namespace fs = std::filesystem;

namespace {

// An exit from inside the program (its own end after a fatal error) must not pass for a
// successful run.
bool insideProgram = false;

void FailOnExitInsideTheProgram() {
    if (insideProgram) std::_Exit(1);
}

}  // namespace

FreshInstall::FreshInstall() : folder_(root_.Path() / "Tessarix") {
    fs::create_directories(folder_);
    fs::create_directories(root_.Path() / "config");
    fs::create_directories(root_.Path() / "runtime");
    fs::permissions(root_.Path() / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& entry : fs::directory_iterator(std::string(TESSARIX_SOURCE_DIR) + "/data")) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        if (extension == ".tbl" || extension == ".dic" || extension == ".htm" ||
            extension == ".offensive" || name.ends_with(".copyright")) {
            fs::copy_file(entry.path(), folder_ / name);
        }
    }
    setenv("XDG_CONFIG_HOME", (root_.Path() / "config").c_str(), 1);
    // An installation of the machine's or the user's must not be found instead of this one.
    setenv("XDG_DATA_HOME", (root_.Path() / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root_.Path() / "shared").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_.Path() / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root_.Path() / "runtime").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

std::string FreshInstall::Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int RunProgram(std::vector<std::string> arguments, const Tessarix::ShownHook& shown) {
    // QApplication keeps argc and argv for its whole life.
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    static int argc = 0;
    kept = std::move(arguments);
    argv.clear();
    for (std::string& argument : kept)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    argc = static_cast<int>(kept.size());
    static const bool guarded = std::atexit(FailOnExitInsideTheProgram) == 0;
    (void)guarded;
    insideProgram = true;
    const int status = Tessarix::ProgramMain(argc, argv.data(), shown);
    insideProgram = false;
    return status;
}

}  // namespace TestSupport
