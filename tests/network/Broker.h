#pragma once
// A mosquitto broker of the test's own on the loopback address: a free port, a configuration
// file in a temporary folder (nothing persisted, anonymous clients), stopped with the object.

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "support/TempDir.h"

namespace NetworkTests {

// The thread checker's run-time cannot follow the clone() with which QProcess starts a program
// while other threads run (it stops on an internal check): under it, the tests that start
// programs (the broker, tessarix-play) are skipped; the plain and address-checked runs cover
// them, and the relay's threads are the event loop's alone.
inline bool CanStartPrograms() {
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
    return false;
#endif
#endif
    return true;
}

#define TESSARIX_SKIP_WITHOUT_PROGRAMS()   \
    if (!NetworkTests::CanStartPrograms()) \
    GTEST_SKIP() << "the thread checker cannot follow QProcess's clone()"

class Broker {
public:
    Broker() {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return;
        port_ = probe.serverPort();
        probe.close();
        folder_.Write("mosquitto.conf",
                      "listener " + std::to_string(port_) +
                          " 127.0.0.1\nallow_anonymous true\n"
                          "persistence false\nlog_dest none\nset_tcp_nodelay true\n");
        // Debian puts it among the administrator's programs.
        process_.setProgram(QStandardPaths::findExecutable(
            QStringLiteral("mosquitto"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}));
        process_.setArguments(
            {QStringLiteral("-c"), QString::fromStdString(folder_.File("mosquitto.conf"))});
        process_.start();
        if (!process_.waitForStarted(10000)) return;
        // Up once it takes a connection.
        ready_ = QTest::qWaitFor(
            [this] {
                QTcpSocket socket;
                socket.connectToHost(QHostAddress::LocalHost, port_);
                return socket.waitForConnected(200);
            },
            10000);
    }
    ~Broker() { Stop(); }
    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool Ready() const { return ready_; }
    quint16 Port() const { return port_; }

private:
    TestSupport::TempDir folder_;
    QProcess process_;
    quint16 port_ = 0;
    bool ready_ = false;
};

}  // namespace NetworkTests
