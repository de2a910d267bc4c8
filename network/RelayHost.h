#pragma once
// The host's side of the relay: one client of the broker, subscribed to the game's guest
// topic. A guest's open starts a session (the host's fresh number in the accept); its link goes
// through the gate of the code like a direct one, and every later packet of the session is
// handed to it. A broker that goes away is tried again, at growing intervals up to 5 seconds,
// at most kMostBrokerAttempts times in a row.

#include <QPointer>
#include <QTimer>
#include <vector>

#include "network/MqttClient.h"
#include "network/ProofGate.h"
#include "network/RelayLink.h"

namespace Tessarix::Net {

inline constexpr int kMostBrokerAttempts = 1000;

class RelayHost : public QObject {
    Q_OBJECT
public:
    RelayHost(PairingCode code, RelayKeys keys, LinkTimes times, QObject* parent = nullptr);

    void Start(const QString& broker, quint16 port);
    int FailedProofs() const { return gate_.FailedProofs(); }

signals:
    // Subscribed to the broker: guests can open sessions from now on.
    void Ready();
    void Joined(Tessarix::Net::Link* link, int guestHas);
    void Refused(const QString& reason);
    void Locked();
    // The broker could not be reached kMostBrokerAttempts times in a row.
    void Failed(const QString& reason);

private:
    void Connect();
    void Arrived(const QByteArray& payload);

    PairingCode code_;
    RelayKeys keys_;
    LinkTimes times_;
    ProofGate gate_;
    QString broker_;
    quint16 port_ = 0;
    QPointer<MqttClient> client_;
    std::vector<QPointer<RelayLink>> links_;
    QTimer retry_;
    int attempts_ = 0;
    bool locked_ = false;
};

}  // namespace Tessarix::Net
