/*
 * Passes each request straight to Qt; startDetached leaves the new process running after this
 * program has ended.
 */
#include "run/DesktopLaunchService.h"

#include <QDesktopServices>
#include <QProcess>

namespace Run {

bool DesktopLaunchService::Open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

bool DesktopLaunchService::Start(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

}  // namespace Run
