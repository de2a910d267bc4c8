#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

#include "shell/InstanceInfo.h"

namespace Tessarix {
namespace {

constexpr int kConnectWait = 1000;  // milliseconds; a live copy answers at once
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
