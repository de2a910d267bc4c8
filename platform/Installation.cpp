#include "platform/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <optional>

#include "platform/Registry.h"

namespace Tessarix::Platform {
namespace {

constexpr const char* kPlayerFolder = "/Quenvale/Tessarix";

QString Text(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string Path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A folder that holds the game's data: at least one board table, as start-up requires.
bool HoldsData(const QString& folder) {
    return !QDir(folder).entryList({"*.tbl"}, QDir::Files).isEmpty();
}

std::optional<std::string> FirstWithData(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        if (HoldsData(Text(candidate))) return Path(QDir::cleanPath(Text(candidate)));
    }
    return std::nullopt;
}

QString UserFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location) + kPlayerFolder;
    QDir().mkpath(folder);
    return folder + "/";
}

// Moves each named file from `from` into `to` unless `to` has it already.
void MoveOnce(const QString& from, const QString& to, const auto& names) {
    if (QDir(from) == QDir(to)) return;
    for (const char* name : names) {
        const QString source = from + "/" + name;
        const QString target = to + name;
        if (QFileInfo::exists(source) && !QFileInfo::exists(target)) QFile::rename(source, target);
    }
}

}  // namespace

std::vector<std::string> DataFolderCandidates() {
    std::vector<std::string> candidates;
    // Beside the program as the installation lays it out: found even where the data folders
    // are not the standard ones (a prefix of the player's choosing).
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back((program.parent_path() / TESSARIX_DATA_FROM_PROGRAM).string());
    }
    for (const QString& share :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        candidates.push_back(Path(share + "/" + TESSARIX_DATA_IN_SHARE));
    }
    return candidates;
}

InstallRegistry FindInstallation(const std::vector<std::string>& candidates) {
    InstallRegistry registry = ReadInstallRegistry();
    std::optional<std::string> former;
    const bool named = registry.installDir && !registry.installDir->empty();
    if (!named || !HoldsData(Text(*registry.installDir))) {
        if (const std::optional<std::string> found = FirstWithData(candidates)) {
            if (named) former = registry.installDir;
            // A key that cannot be written costs only the search at the next start.
            WriteInstallDir(*found);
            registry.keyExists = true;
            registry.installDir = found;
        }
    }
    if (!registry.installDir ||
        !QFileInfo::exists(Text(*registry.installDir) + "/" + kSystemWideMarker)) {
        return registry;
    }
    const QString config = UserFolder(QStandardPaths::GenericConfigLocation);
    const QString data = UserFolder(QStandardPaths::GenericDataLocation);
    if (former) {
        MoveOnce(Text(*former), config, kPlayerConfigFiles);
        MoveOnce(Text(*former), data, kPlayerDataFiles);
    }
    // The installation for one user kept every file of the player's in this folder.
    MoveOnce(data, config, kPlayerConfigFiles);
    registry.configDir = Path(config);
    registry.playerDir = Path(data);
    registry.cacheDir = Path(UserFolder(QStandardPaths::GenericCacheLocation));
    return registry;
}

InstallRegistry FindInstallation() {
    return FindInstallation(DataFolderCandidates());
}

}  // namespace Tessarix::Platform
