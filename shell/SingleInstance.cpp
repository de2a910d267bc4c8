#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "shell/InstanceInfo.h"

namespace Tessarix {
namespace {

constexpr int kConnectWait = 1000;  // milliseconds; a live copy answers at once
// A copy holding the lock may still be starting: it is asked again until it listens.
constexpr int kActivateTries = 20;
constexpr int kActivatePause = 100;  // milliseconds
const QByteArray kActivate = "activate\n";

}  // namespace

SingleInstance::SingleInstance(QString key) : key_(std::move(key)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // Only the one request is understood; anything else is dropped.
                if (socket->readAll().startsWith(kActivate) && activate_) activate_();
            });
        }
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
    // The lock file stays: were it removed, a copy that had just opened it could lock the
    // removed file while a third copy locks a new one, and both would run.
    if (lockFile_ >= 0) ::close(lockFile_);
}

QString SingleInstance::DefaultKey() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QString::number(::getuid());
    const InstanceInfo& info = InstanceInfo::Instance();
    return folder + "/" + info.className + "-" + info.title + "-" + user;
}

bool SingleInstance::BecomeFirstCopy() {
    if (const std::optional<bool> locked = TakeLock()) {
        if (!*locked) {
            for (int i = 0; i < kActivateTries && !AskRunningCopy(); ++i) {
                QThread::msleep(kActivatePause);
            }
            return false;
        }
        // The lock holder alone gets here: any socket left is from a copy that has ended.
        QLocalServer::removeServer(key_);
        server_.listen(key_);
        return true;
    }
    // No lock file (a folder that cannot be written): the socket alone decides, as best it can.
    if (AskRunningCopy()) return false;
    if (server_.listen(key_)) return true;
    // A socket left behind by a copy that ended without closing it, or a copy starting at the
    // same moment: ask once more, then take the name over.
    if (AskRunningCopy()) return false;
    QLocalServer::removeServer(key_);
    // Without the socket later copies go unnoticed, but this one still runs.
    server_.listen(key_);
    return true;
}

void SingleInstance::SetActivationHandler(std::function<void()> handler) {
    activate_ = std::move(handler);
}

std::optional<bool> SingleInstance::TakeLock() {
    if (lockFile_ >= 0) return true;
    const QByteArray path = QFile::encodeName(key_ + ".lock");
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::nullopt;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        if (held) return false;
        return std::nullopt;
    }
    lockFile_ = fd;
    return true;
}

bool SingleInstance::AskRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (!socket.waitForConnected(kConnectWait)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(kConnectWait);
    socket.disconnectFromServer();
    return true;
}

}  // namespace Tessarix
