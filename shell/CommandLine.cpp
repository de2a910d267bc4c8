/*
 * Answers the options that need no window, judging by the first argument alone, and hands back the
 * exit code for the caller to end with. An empty result means the arguments asked for nothing
 * here. Registering checks the folder step by step and stores it last, so a failed check leaves
 * the stored value as it was. Wrong usage gives 2, a folder or registry failure gives 1.
 */
#include "shell/CommandLine.h"

#include <filesystem>

#include "platform/Registry.h"

namespace Tessarix {

std::optional<int> HandleCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors) {
    if (arguments.empty()) return std::nullopt;
    const std::string& option = arguments.front();
    if (option == "--version") {
        out << "tessarix " << TESSARIX_VERSION << "\n";
        return 0;
    }
    if (option == "--help") {
        out << "Usage: tessarix [--register-install-dir DIR | --version | --help]\n"
               "Without options, starts the game.\n";
        return 0;
    }
    if (option != "--register-install-dir") return std::nullopt;
    if (arguments.size() != 2 || arguments[1].empty()) {
        errors << "tessarix: --register-install-dir needs the installation folder\n";
        return 2;
    }
    // The overloads taking an error code report failure through it instead of throwing. A relative
    // DIR is resolved against the current folder, so the stored path does not depend on where the
    // program is started later.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(arguments[1], error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        errors << "tessarix: " << arguments[1] << " is not a folder\n";
        return 1;
    }
    // Normalising works on the text alone: /opt/./a/../b becomes /opt/b, and symbolic links are
    // not followed.
    if (!Platform::CanStoreInstallDir(folder.lexically_normal().string())) {
        errors << "tessarix: the name of " << arguments[1]
               << " is not UTF-8 text, which the registry file cannot keep; rename the folder\n";
        return 1;
    }
    if (!Platform::WriteInstallDir(folder.lexically_normal().string())) {
        errors << "tessarix: cannot write " << Platform::RegistryFilePath() << "\n";
        return 1;
    }
    out << "Installation folder: " << folder.lexically_normal().string() << "\n";
    return 0;
}

}  // namespace Tessarix
