/*
 * Relays TCP connections from a local port to a target and spoils the traffic on the way by
 * cutting, dropping, delaying or duplicating chunks. Each accepted connection gets a Pipe with two
 * sockets and a queue of timed chunks per direction. Socket signals drive Forward, which draws the
 * faults and queues what survives; Release writes what is due and arms the pipe's timer for the
 * rest. A pipe ends through Cut or Close but stays in pipes_ until the proxy is destroyed.
 */
#include "support/FaultProxy.h"

#include <QElapsedTimer>

namespace TestSupport {

// Both sockets are without a parent and belong to the proxy, whose destructor deletes them.
// Release times are milliseconds on the pipe's own clock. Once cut is set, by an abrupt or an
// orderly end, nothing more is relayed.
struct FaultProxy::Pipe {
    QTcpSocket* client = nullptr;
    QTcpSocket* server = nullptr;
    std::deque<std::pair<qint64, QByteArray>> toServer;  // release time, bytes
    std::deque<std::pair<qint64, QByteArray>> toClient;
    QTimer timer;
    QElapsedTimer clock;
    bool cut = false;
};

FaultProxy::FaultProxy(QHostAddress target, quint16 targetPort, Faults faults, QObject* parent)
    : QObject(parent),
      target_(std::move(target)),
      targetPort_(targetPort),
      faults_(faults),
      random_(faults.seed) {
    connect(&server_, &QTcpServer::newConnection, this, &FaultProxy::Accept);
}

FaultProxy::~FaultProxy() {
    for (Pipe* pipe : pipes_) {
        delete pipe->client;
        delete pipe->server;
        delete pipe;
    }
}

bool FaultProxy::Listen() {
    // Port 0 lets the system pick a free port.
    return server_.listen(QHostAddress::LocalHost, 0);
}

bool FaultProxy::Draw(double chance) {
    // A chance of 0 uses up no random number, so switching a fault off also shifts the sequence
    // that the other faults draw from the same seed.
    return chance > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < chance;
}

void FaultProxy::Accept() {
    while (server_.hasPendingConnections()) {
        auto* pipe = new Pipe;
        pipes_.push_back(pipe);
        ++connections_;
        pipe->clock.start();
        pipe->client = server_.nextPendingConnection();
        pipe->client->setParent(nullptr);
        pipe->server = new QTcpSocket;
        pipe->timer.setSingleShot(true);
        connect(&pipe->timer, &QTimer::timeout, this, [this, pipe] { Release(pipe); });
        connect(pipe->client, &QTcpSocket::readyRead, this, [this, pipe] {
            // Bytes that come before the target is connected stay in the client socket's buffer;
            // the connected handler below forwards them.
            if (pipe->server->state() == QAbstractSocket::ConnectedState) {
                Forward(pipe, pipe->client, pipe->toServer);
            }
        });
        connect(pipe->server, &QTcpSocket::connected, this,
                [this, pipe] { Forward(pipe, pipe->client, pipe->toServer); });
        connect(pipe->server, &QTcpSocket::readyRead, this,
                [this, pipe] { Forward(pipe, pipe->server, pipe->toClient); });
        // One side closing: what it sent goes on, then the other side is closed the same way.
        connect(pipe->client, &QTcpSocket::disconnected, this, [this, pipe] { Close(pipe); });
        connect(pipe->server, &QTcpSocket::disconnected, this, [this, pipe] { Close(pipe); });
        pipe->client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(pipe->server, &QTcpSocket::connected, this,
                [pipe] { pipe->server->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
        pipe->server->connectToHost(target_, targetPort_);
    }
}

void FaultProxy::Forward(Pipe* pipe, QTcpSocket* from,
                         std::deque<std::pair<qint64, QByteArray>>& held) {
    while (!pipe->cut && from->bytesAvailable() > 0) {
        const QByteArray chunk = from->read(4096);
        // The count runs across all pipes and both directions. The chunk whose number matches
        // suffers each fault with a chance above 0, though a cut or a drop ends its handling
        // before the later ones.
        const bool certain = ++chunks_ == faults_.certain;
        const auto draw = [&](double chance) { return (certain && chance > 0) || Draw(chance); };
        if (draw(faults_.cut)) {
            ++cuts_;
            ++spoiled_;
            Cut(pipe);
            return;
        }
        if (draw(faults_.drop)) {
            ++spoiled_;
            continue;
        }
        const qint64 now = pipe->clock.elapsed();
        const qint64 at = draw(faults_.delay) ? now + faults_.delayMs : now;
        // Never ahead of what is already held: the order stays.
        const qint64 release = held.empty() ? at : std::max(at, held.back().first);
        held.emplace_back(release, chunk);
        if (draw(faults_.duplicate)) {
            ++spoiled_;
            held.emplace_back(release, chunk);
        }
    }
    Release(pipe);
}

void FaultProxy::Release(Pipe* pipe) {
    if (pipe->cut) return;
    const qint64 now = pipe->clock.elapsed();
    qint64 next = -1;
    for (auto* queue : {&pipe->toServer, &pipe->toClient}) {
        QTcpSocket* to = queue == &pipe->toServer ? pipe->server : pipe->client;
        // Release times never decrease within a queue, so checking the front is enough.
        while (!queue->empty() && queue->front().first <= now) {
            to->write(queue->front().second);
            queue->pop_front();
        }
        if (!queue->empty() && (next < 0 || queue->front().first < next))
            next = queue->front().first;
    }
    // One timer serves both directions: at 100, with fronts due at 250 and 180, it is set to 80
    // ms.
    if (next >= 0) pipe->timer.start(static_cast<int>(std::max<qint64>(1, next - now)));
}

void FaultProxy::Cut(Pipe* pipe) {
    if (pipe->cut) return;
    pipe->cut = true;
    pipe->timer.stop();
    for (QTcpSocket* socket : {pipe->client, pipe->server}) {
        // Must come before abort(), which emits disconnected and would otherwise lead back into
        // Close.
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
}

void FaultProxy::Close(Pipe* pipe) {
    if (pipe->cut) return;
    Forward(pipe, pipe->client, pipe->toServer);
    Forward(pipe, pipe->server, pipe->toClient);
    // Forwarding the leftovers can itself draw a cut, and then nothing may be flushed.
    if (pipe->cut) return;
    for (auto* queue : {&pipe->toServer, &pipe->toClient}) {
        QTcpSocket* to = queue == &pipe->toServer ? pipe->server : pipe->client;
        // Chunks still held back go out now, whatever their release time, because the timer is
        // about to stop.
        for (const auto& [at, bytes] : *queue)
            to->write(bytes);
        queue->clear();
    }
    pipe->cut = true;
    pipe->timer.stop();
    for (QTcpSocket* socket : {pipe->client, pipe->server}) {
        disconnect(socket, nullptr, this, nullptr);
        // Unlike abort(), this lets the bytes written above go out before the socket closes.
        socket->disconnectFromHost();
    }
}

void FaultProxy::CutAll() {
    for (Pipe* pipe : pipes_) {
        // Pipes that have already ended are skipped, so cuts_ grows only by the connections broken
        // here.
        if (!pipe->cut) {
            ++cuts_;
            Cut(pipe);
        }
    }
}

}  // namespace TestSupport
