#pragma once
// One running copy per user. The first copy listens on a local socket named after the main
// window's class name and title and the user (in the user's runtime folder, readable by the
// user only); a later copy connects, asks the first to come to the front and gives up.
//
// Who is first is settled by a lock (flock) on the file "<socket>.lock" beside the socket, held
// while the copy runs and released by the system when it ends, however it ends: copies started
// in the same instant cannot both win, as they could by trying the socket alone.

#include <QLocalServer>
#include <QString>

#include <functional>
#include <optional>

namespace Tessarix {

class SingleInstance {
public:
    explicit SingleInstance(QString key);
    ~SingleInstance();

    // "<runtime folder>/VelloraGame-Vellora-<user>".
    static QString DefaultKey();

    // True when no other copy answers: this copy then answers later ones. False when another
    // copy runs; it has been asked to come to the front.
    bool BecomeFirstCopy();
    // What the first copy does when a later copy starts (bring the window to the front).
    void SetActivationHandler(std::function<void()> handler);

private:
    bool AskRunningCopy();
    // Whether the lock was taken; nullopt when the lock file cannot be used at all.
    std::optional<bool> TakeLock();

    QString key_;
    int lockFile_ = -1;
    QLocalServer server_;
    std::function<void()> activate_;
};

}  // namespace Tessarix
