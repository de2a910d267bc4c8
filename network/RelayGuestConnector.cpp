/*
 * Makes one attempt to reach the host through the broker. The steps follow the client's signals:
 * connected, subscribed to the host's topic, open published, accept received. Until the accept,
 * the client belongs to the connector and a loss or timeout ends in Failed; after it, a RelayLink
 * takes over the client and Greet decides between Joined and Failed.
 */
#include "network/RelayGuestConnector.h"

#include <QPointer>
#include <QTimer>

#include "network/MqttClient.h"
#include "network/ProofGate.h"
#include "network/RelayLink.h"

namespace Tessarix::Net {

RelayGuestConnector::RelayGuestConnector(PairingCode code, RelayKeys keys, LinkTimes times,
                                         QObject* parent)
    : QObject(parent), code_(code), keys_(std::move(keys)), times_(times) {}

void RelayGuestConnector::Connect(const QString& broker, quint16 port, int guestHas) {
    auto* client = new MqttClient(LargestPacket(), this);
    const SessionNumber guest = NewSessionNumber();
    auto* deadline = new QTimer(client);
    deadline->setSingleShot(true);
    // The client is disconnected first, so a later signal from it cannot report a second failure.
    // It is deleted later because this may be running inside one of its own signals.
    const auto fail = [this, client](const QString& reason) {
        disconnect(client, nullptr, this, nullptr);
        client->deleteLater();
        emit Failed(reason, false);
    };
    connect(deadline, &QTimer::timeout, this,
            [fail] { fail(QStringLiteral("the host did not answer through the relay in time")); });
    connect(client, &MqttClient::Lost, this, [fail](const QString& reason) { fail(reason); });
    connect(client, &MqttClient::Connected, this,
            [this, client] { client->Subscribe(HostTopic(keys_)); });
    // The open waits for the subscription, since an accept sent before it could be missed.
    connect(client, &MqttClient::Subscribed, this, [this, client, guest] {
        client->Publish(GuestTopic(keys_),
                        QByteArray::fromStdString(
                            Seal(keys_.guestToHost, {PacketKind::Open, guest, {}, 0, {}})));
    });
    connect(
        client, &MqttClient::Arrived, this,
        [this, client, guest, deadline, guestHas](const QByteArray&, const QByteArray& payload) {
            const std::optional<Packet> packet =
                Unseal(keys_.hostToGuest, std::string_view(payload.constData(), payload.size()),
                       LargestPacket());
            // The host answers all its guests on one topic, so accepts for others and data of
            // other sessions arrive here too. They are ignored and the wait goes on.
            if (!packet || packet->guest != guest || packet->kind != PacketKind::Accept ||
                packet->counter != 0) {
                return;
            }
            delete deadline;
            // From here the client's packets go to the link and its loss no longer calls fail, so
            // the attempt is not reported twice.
            disconnect(client, nullptr, this, nullptr);
            auto* link = new RelayLink(
                client, {GuestTopic(keys_), keys_.guestToHost, guest, packet->host}, times_, this);
            // The client goes with the link, and so do the packets of the session.
            client->setParent(link);
            // The key is copied because a joined link leaves its parent and may outlive the
            // connector.
            const RelayKey key = keys_.hostToGuest;
            connect(client, &MqttClient::Arrived, link,
                    [link, key](const QByteArray&, const QByteArray& bytes) {
                        const std::optional<Packet> data =
                            Unseal(key, std::string_view(bytes.constData(), bytes.size()),
                                   LargestPacket());
                        if (data) link->Take(*data);
                    });
            // The topic stands in for the certificate's fingerprint in the proof; RelayHost gives
            // its gate the same value.
            Greet(
                link, code_.secret, QByteArray::fromStdString(keys_.topic), guestHas,
                times_.handshake,
                [this](Link* joined, int hostHas) { emit Joined(joined, hostHas); },
                [this](const QString& reason, bool wrongCode) { emit Failed(reason, wrongCode); });
        });
    // This deadline covers the way to the accept; Greet starts one of its own.
    deadline->start(2 * times_.handshake);
    client->Connect(broker, port);
}

}  // namespace Tessarix::Net
