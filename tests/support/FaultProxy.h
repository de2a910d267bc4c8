#pragma once
// A TCP proxy on the loopback address that spoils the traffic it carries, for the tests and the
// network benchmark: each chunk read from either side is, by a seeded draw, dropped, delayed,
// sent twice, or the connection is cut there; the rest pass unchanged and in order. It only
// forwards what it reads: it sends nothing of its own.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <random>

namespace TestSupport {

struct Faults {
    // Chances per chunk, 0 to 1.
    double drop = 0;
    double delay = 0;
    double duplicate = 0;
    double cut = 0;
    int delayMs = 40;  // how long a delayed chunk (and all behind it) waits
    std::uint32_t seed = 1;
    // This chunk (counting from 1 over every connection and direction) suffers whichever faults
    // have a chance above 0, for certain; 0 for none.
    int certain = 0;
};

class FaultProxy : public QObject {
    Q_OBJECT
public:
    FaultProxy(QHostAddress target, quint16 targetPort, Faults faults, QObject* parent = nullptr);
    ~FaultProxy() override;

    // Listens on 127.0.0.1, on a free port; false when it cannot.
    bool Listen();
    quint16 Port() const { return server_.serverPort(); }
    void SetFaults(const Faults& faults) { faults_ = faults; }
    // Cuts every connection now.
    void CutAll();
    int Cuts() const { return cuts_; }
    int Connections() const { return connections_; }
    // Chunks dropped, sent twice or cut at.
    int Spoiled() const { return spoiled_; }

private:
    struct Pipe;
    void Accept();
    void Forward(Pipe* pipe, QTcpSocket* from, std::deque<std::pair<qint64, QByteArray>>& held);
    void Release(Pipe* pipe);
    void Cut(Pipe* pipe);
    void Close(Pipe* pipe);
    bool Draw(double chance);

    QHostAddress target_;
    quint16 targetPort_;
    Faults faults_;
    std::mt19937 random_;
    QTcpServer server_;
    std::vector<Pipe*> pipes_;
    int cuts_ = 0;
    int spoiled_ = 0;
    int chunks_ = 0;
    int connections_ = 0;
};

}  // namespace TestSupport
