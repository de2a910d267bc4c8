#include "run/Launcher.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <array>
#include <utility>

#include "run/CommandLine.h"
#include "run/LocalPath.h"

namespace Run {
namespace {

bool IsSearch(const QString& text) {
    return text.left(2).toLower() == QLatin1String("g ");
}

// Only the last dot counts: "desk.cpl,2" is an applet, "desk.cpl.txt" is not.
bool IsAppletName(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && file.mid(dot, 4).compare(QLatin1String(".cpl"), Qt::CaseInsensitive) == 0;
}

bool HasUrlScheme(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// The executable that file names: a path to an executable file, or a bare name found on PATH.
// A bare name is never taken from the current folder, as a shell would not.
QString ProgramPath(const QString& file) {
    if (!file.contains(QLatin1Char('/')) && !file.startsWith(QLatin1Char('~'))) {
        return QStandardPaths::findExecutable(file);
    }
    const QFileInfo info(LocalPath(file));
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// The desktop's settings program, the current desktop's own first.
QString DefaultControlPanel() {
    static constexpr std::array<std::pair<const char*, const char*>, 6> kPanels{{
        {"GNOME", "gnome-control-center"},
        {"KDE", "systemsettings"},
        {"XFCE", "xfce4-settings-manager"},
        {"MATE", "mate-control-center"},
        {"X-Cinnamon", "cinnamon-settings"},
        {"LXQt", "lxqt-config"},
    }};
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const auto& [desktop, program] : kPanels) {
        if (desktops.contains(QLatin1String(desktop), Qt::CaseInsensitive)) {
            const QString path = QStandardPaths::findExecutable(QLatin1String(program));
            if (!path.isEmpty()) {
                return path;
            }
        }
    }
    for (const auto& panel : kPanels) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(panel.second));
        if (!path.isEmpty()) {
            return path;
        }
    }
    return QString();
}

}  // namespace

Launcher::Launcher(LaunchService& service, RunSettings settings)
    : service_(service), settings_(std::move(settings)) {}

bool Launcher::RunTypedText(const QString& typed) {
    const QString text = typed.left(kMaxTypedText);
    if (text.isEmpty()) {
        return false;
    }
    if (IsSearch(text)) {
        qsizetype start = 2;
        while (start < text.size() && text[start] == u' ') {
            ++start;
        }
        if (start == text.size()) {
            return false;  // nothing to search for: let the user go on typing
        }
        // Straight to the opener: the address must not pass the applet test, or a search for
        // "setup.cpl" would start the control panel.
        service_.Open(SearchAddress(text.mid(start)));
        return true;
    }
    if (IsExistingFolder(text)) {
        // The file browser of the desktop is its opener.
        service_.Open(QUrl::fromLocalFile(QFileInfo(LocalPath(text)).absoluteFilePath()));
        return true;
    }
    LaunchFile(text, QString());
    return true;
}

bool Launcher::LaunchFile(const QString& file, const QString& parameters) {
    if (IsAppletName(file)) {
        return StartControlPanel(file);
    }
    CommandLine line{file, parameters};
    if (parameters.isEmpty()) {
        const std::optional<CommandLine> split = SplitCommandLine(file);
        if (!split) {
            return false;
        }
        line = *split;
    }
    const std::optional<QStringList> arguments = SplitArguments(line.parameters);
    if (!arguments) {
        return false;
    }
    return OpenOrStart(line.program, *arguments);
}

QUrl Launcher::SearchAddress(const QString& words) const {
    QByteArray query = QUrl::toPercentEncoding(words, QByteArrayLiteral(" "));
    query.replace(' ', '+');
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(settings_.searchHost);
    address.setPath(QStringLiteral("/search"));
    address.setQuery(QLatin1String("q=") + QLatin1String(query), QUrl::StrictMode);
    return address;
}

// The stand-in for the handheld's "open this file with these parameters": programs start
// directly, everything else that exists or has an address goes to the desktop's opener.
bool Launcher::OpenOrStart(const QString& file, const QStringList& arguments) {
    if (file.isEmpty()) {
        return false;
    }
    const QString program = ProgramPath(file);
    if (!program.isEmpty()) {
        return service_.Start(program, arguments);
    }
    const QFileInfo info(LocalPath(file));
    if (info.exists()) {
        return service_.Open(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    if (HasUrlScheme(file)) {
        const QUrl address(file);
        return address.isValid() && service_.Open(address);
    }
    return false;
}

bool Launcher::StartControlPanel(const QString& applet) {
    QStringList command;
    if (settings_.controlPanel.isEmpty()) {
        command.append(DefaultControlPanel());
    } else {
        command = SplitArguments(settings_.controlPanel).value_or(QStringList());
    }
    if (command.isEmpty() || command.front().isEmpty()) {
        return false;
    }
    const QString program = ProgramPath(command.takeFirst());
    if (program.isEmpty()) {
        return false;
    }
    command.append(applet);
    return service_.Start(program, command);
}

}  // namespace Run
