/*
 * Times the program's own start by playing the first steps of a game in the real windows when the
 * environment asks for it. The hook only puts an event filter on the main window and returns; the
 * first paint event leads to PressPlay from the message loop, and that hands over to a polling
 * timer that ends the program.
 */
#include "shell/StartupProbe.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "gui/Application.h"
#include "shell/CommandIds.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

constexpr const char* kVariable = "TESSARIX_STARTUP_PROBE";

void Report(const char* event) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "tessarix-probe %s %lld\n", event,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

void SendCommand(UserInterface& ui, int command) {
    if (Application* application = Application::Current())
        application->Send(ui.Main().GetHandle(), Message::Command, command, 0);
}

// Watches for the first human turn: the rack takes input only while a human turn waits.
void AwaitHumanTurn(UserInterface& ui) {
    // The main window owns the timer, so a window closed before the turn comes takes the polling
    // with it.
    auto* poll = new QTimer(ui.Main().GetHandle());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [&ui, poll] {
        if (!ui.Screen().Rack().GetHandle()->isEnabled() || ui.Screen().Rack().Count() == 0) return;
        poll->stop();
        Report("human-turn");
        SendCommand(ui, Command::Exit);
    });
    poll->start();
}

void PressPlay(UserInterface& ui) {
    SendCommand(ui, Command::NewGame);
    // Looked up straight after the command, so the sheet must be open by the time Send returns;
    // otherwise the program ends without a "play" line.
    QPushButton* play = ui.SettingsSheet().PlayButton(0);
    if (!play) {
        std::fprintf(stderr, "tessarix-probe: the settings sheet did not open\n");
        SendCommand(ui, Command::Exit);
        return;
    }
    // Written before the click, so that the work the click does counts towards the time to the
    // human turn.
    Report("play");
    play->click();
    AwaitHumanTurn(ui);
}

// Reports the main window's first painting, then goes on once that painting is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(UserInterface& ui) : QObject(ui.Main().GetHandle()), ui_(ui) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            Report("shown");
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [ui = &ui_] { PressPlay(*ui); });
        }
        // False lets the painting go on to the window.
        return false;
    }

private:
    UserInterface& ui_;
    bool seen_ = false;
};

}  // namespace

ShownHook StartupProbeFromEnvironment() {
    if (qEnvironmentVariableIsEmpty(kVariable)) return {};
    return [](UserInterface& ui) {
        QWidget* main = ui.Main().GetHandle();
        main->installEventFilter(new FirstPaint(ui));
        // On a platform that paints while showing, the next painting is the first one seen.
        main->update();
    };
}

}  // namespace Tessarix
