#pragma once
// The launcher's two settings, read from ~/.config/Quenvale/run.conf (or under
// $XDG_CONFIG_HOME). The launcher only reads the file; it never writes it.
//
//   [General]
//   SearchHost=search.brave.com
//   ControlPanel=systemsettings

#include <QString>

namespace Run {

inline constexpr const char* kDefaultSearchHost = "search.brave.com";

struct RunSettings {
    // Host of the web search: "g words" opens https://<SearchHost>/search?q=words. A value that
    // is not a host name or address alone (a port, a user, a path) leaves the default.
    QString searchHost = QString::fromLatin1(kDefaultSearchHost);
    // Command line of the control panel; the typed applet is added as its last argument. Empty:
    // the desktop's own settings program, if one is installed.
    QString controlPanel;
};

RunSettings LoadRunSettings();
// Where the settings are read from, for the documentation and tests.
QString RunSettingsFilePath();

}  // namespace Run
