#include "run/RunSettings.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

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

// A host name or address alone: no scheme, user, port, path or query, which would turn the search
// address into another one.
bool IsHost(const QString& text) {
    static const QRegularExpression notOfAHost(QStringLiteral("[/?#@:\\\\\\s\\[\\]]"));
    if (text.isEmpty() || text.contains(notOfAHost)) return false;
    QUrl address;
    address.setHost(text, QUrl::StrictMode);
    return address.isValid() && !address.host().isEmpty();
}

}  // namespace

RunSettings LoadRunSettings() {
    const QSettings file = OpenSettings();
    RunSettings settings;
    const QString host = ReadText(file, "SearchHost");
    if (IsHost(host)) {
        settings.searchHost = host;
    }
    settings.controlPanel = ReadText(file, "ControlPanel");
    return settings;
}

QString RunSettingsFilePath() {
    return OpenSettings().fileName();
}

}  // namespace Run
