// run: a box in which the user types a program, folder, document, control-panel applet or web
// address and has it opened, or "g " and words to search the web. It takes no arguments.

#include <QApplication>

#include "run/DesktopLaunchService.h"
#include "run/Launcher.h"
#include "run/RunDialog.h"
#include "run/RunSettings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("run"));
    QApplication::setApplicationDisplayName(QStringLiteral("Run"));

    Run::DesktopLaunchService service;
    Run::Launcher launcher(service, Run::LoadRunSettings());
    Run::RunDialog dialog(launcher);
    // 1 after something was started, 2 after Cancel.
    return dialog.exec();
}
