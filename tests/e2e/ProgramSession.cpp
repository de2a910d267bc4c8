/*
 * Plays a session from timers inside the program's event loop. The hook given to RunProgram only
 * queues the start, which queues itself again while a nested loop runs, then sizes the window,
 * plays and quits. The window size is shared by the whole process and read at that start, so set
 * it before RunSession.
 */
#include "ProgramSession.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "FreshInstall.h"

namespace TestSupport {
namespace {
QSize gWindowSize;
}

void SetSessionWindowSize(QSize size) {
    gWindowSize = size;
}

const std::vector<QSize>& SessionWindowSizes() {
    static const std::vector<QSize> sizes = {{480, 640}, {1280, 720}};
    return sizes;
}

std::string SizeName(const ::testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

int RunSession(const Session& session, bool& ran) {
    ran = false;
    std::unique_ptr<StylusPlayer> player;
    std::function<void(Tessarix::UserInterface&)> start = [&](Tessarix::UserInterface& ui) {
        // Made on the first try, before the loop check, so one player serves every retry.
        if (!player) player = std::make_unique<StylusPlayer>(ui);
        // Level 1 is the program's own loop; a box's loop inside it makes 2.
        if (QThread::currentThread()->loopLevel() > 1) {
            QTimer::singleShot(20, [&] { start(ui); });
            return;
        }
        ran = true;
        if (!gWindowSize.isEmpty()) {
            ui.Frame().resize(gWindowSize);
            QCoreApplication::processEvents();
        }
        session(ui, *player);
        // Closing a submenu can leave its parent as the active popup, hence the loop.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        StylusPlayer::Quit(ui);
        player.reset();
        QTimer::singleShot(kHangGuardMs, [] {
            ADD_FAILURE() << "Ctrl+Q did not end the program";
            QCoreApplication::exit(1);
        });
    };
    return RunProgram({"tessarix"}, [&](Tessarix::UserInterface& ui) {
        QTimer::singleShot(0, [&] { start(ui); });
    });
}

}  // namespace TestSupport
