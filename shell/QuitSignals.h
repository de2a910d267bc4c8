#pragma once
// SIGINT (Ctrl+C in a terminal), SIGTERM and SIGHUP (the session ending) end the program the way
// closing its window does, so that a running game is stopped and the settings are saved instead
// of lost. The signal handler only writes a byte into a socket pair; the user-interface thread
// reads it and calls `quit`. The previous handlers come back when the object goes.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace Tessarix {

class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void()> quit);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace Tessarix
