#pragma once
// What the launcher asks of the desktop. The program uses DesktopLaunchService; tests put a
// recorder in its place.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Run {

class LaunchService {
public:
    virtual ~LaunchService() = default;
    // Hands a document, folder or web address to the desktop's opener. Returns whether the
    // opener took it.
    virtual bool Open(const QUrl& address) = 0;
    // Starts an executable directly, never through a shell, with these arguments, and does not
    // wait for it. Returns whether the process started.
    virtual bool Start(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace Run
