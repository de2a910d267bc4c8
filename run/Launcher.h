#pragma once
// Reads what was typed into the Run box and starts it.
//
// How the handheld's notions are read here:
//  - a program is an executable file, named by a path or found on PATH when the name has no
//    folder in it; it is started directly with its arguments split as a shell would;
//  - a document, a folder or a web address goes to the desktop's opener (which takes no
//    arguments);
//  - a control-panel applet ("name.cpl", maybe followed by ",index") is handed, as typed, to the
//    control-panel command of the settings;
//  - "g " and words search the web on the search host of the settings.

#include <QString>
#include <QUrl>

#include "run/LaunchService.h"
#include "run/RunSettings.h"

namespace Run {

// The edit field keeps at most this many characters.
inline constexpr qsizetype kMaxTypedText = 259;

class Launcher {
public:
    Launcher(LaunchService& service, RunSettings settings);

    // Starts what was typed: a web search, a folder, an applet, a program, a document or a web
    // address. Returns whether the dialog may close: false when there is nothing to start (an
    // empty text, or "g " with no words); true otherwise, even when the start failed.
    bool RunTypedText(const QString& text);

    // Starts file with parameters; with no parameters the file is a whole command line and is
    // split first. A name whose last extension is ".cpl" goes to the control panel with the whole
    // name (and any ",index") as its argument. Returns whether something was started.
    bool LaunchFile(const QString& file, const QString& parameters);

    // https://<search host>/search?q=<words>, the words percent-encoded with spaces as "+", so
    // that "c++ & c#" is searched as typed.
    QUrl SearchAddress(const QString& words) const;

private:
    bool OpenOrStart(const QString& file, const QStringList& arguments);
    bool StartControlPanel(const QString& applet);

    LaunchService& service_;
    RunSettings settings_;
};

}  // namespace Run
