#pragma once
// One running copy per user. The first copy listens on a local socket named after the main
// window's class name and title and the user (in the user's runtime folder, readable by the
// user only); a later copy connects, asks the first to come to the front and gives up.

#include <QLocalServer>
#include <QString>

#include <functional>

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

    QString key_;
    QLocalServer server_;
    std::function<void()> activate_;
};

}  // namespace Tessarix
