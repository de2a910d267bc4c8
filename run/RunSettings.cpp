#include "run/RunSettings.h"

#include <QSettings>

namespace Run {
namespace {

QSettings OpenSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quenvale", "run");
}

// The file's reader takes an unquoted value with a comma for a list ("a, b"); such a value is put
// back together with ", ". A value in double quotes is read exactly.
QString ReadText(const QSettings& file, const char* key) {
    const QVariant value = file.value(key);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1String(", ")).trimmed();
    }
    return value.toString().trimmed();
}

}  // namespace

RunSettings LoadRunSettings() {
    const QSettings file = OpenSettings();
    RunSettings settings;
    const QString host = ReadText(file, "SearchHost");
    if (!host.isEmpty()) {
        settings.searchHost = host;
    }
    settings.controlPanel = ReadText(file, "ControlPanel");
    return settings;
}

QString RunSettingsFilePath() {
    return OpenSettings().fileName();
}

}  // namespace Run
