/*
 * Keeps the InstallDir value in a per-user QSettings file, which is opened anew for each call.
 */
#include "platform/Registry.h"

#include <QFile>
#include <QSettings>

namespace Tessarix::Platform {
namespace {

constexpr const char* kInstallDir = "InstallDir";

QSettings OpenKey() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quenvale", "Tessarix");
}

}  // namespace

std::string RegistryFilePath() {
    return OpenKey().fileName().toStdString();
}

InstallRegistry ReadInstallRegistry() {
    QSettings key = OpenKey();
    InstallRegistry registry;
    registry.keyExists = QFile::exists(key.fileName());
    if (registry.keyExists && key.contains(kInstallDir)) {
        registry.installDir = key.value(kInstallDir).toString().toStdString();
    }
    return registry;
}

bool CanStoreInstallDir(const std::string& folder) {
    // A byte that is not UTF-8 decodes to a replacement character, which encodes back to other
    // bytes, so the comparison fails.
    return QString::fromStdString(folder).toStdString() == folder;
}

bool WriteInstallDir(const std::string& folder) {
    if (!CanStoreInstallDir(folder)) return false;
    QSettings key = OpenKey();
    key.setValue(kInstallDir, QString::fromStdString(folder));
    // setValue alone does not write the file; after sync the status tells whether that worked.
    key.sync();
    return key.status() == QSettings::NoError;
}

}  // namespace Tessarix::Platform
