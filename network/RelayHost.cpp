/*
 * Keeps the host subscribed at the broker and turns the opens of guests into links that pass
 * through the gate. Start stores the address and Connect makes a new client for each attempt,
 * called again by the retry timer after a loss. Arrived sorts the packets: data goes to the link
 * that owns it, while an open creates a session, answers with an accept and admits the link.
 */
#include "network/RelayHost.h"

namespace Tessarix::Net {

RelayHost::RelayHost(PairingCode code, RelayKeys keys, LinkTimes times, QObject* parent)
    : QObject(parent),
      code_(code),
      keys_(std::move(keys)),
      times_(times),
      gate_(code.secret, QByteArray::fromStdString(keys_.topic), times) {
    connect(&gate_, &ProofGate::Joined, this, &RelayHost::Joined);
    connect(&gate_, &ProofGate::Refused, this, &RelayHost::Refused);
    connect(&gate_, &ProofGate::Locked, this, [this] {
        locked_ = true;
        emit Locked();
    });
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &RelayHost::Connect);
}

void RelayHost::Start(const QString& broker, quint16 port) {
    broker_ = broker;
    port_ = port;
    Connect();
}

void RelayHost::Connect() {
    if (client_) client_->deleteLater();
    client_ = new MqttClient(LargestPacket(), this);
    connect(client_, &MqttClient::Connected, client_,
            [this] { client_->Subscribe(GuestTopic(keys_)); });
    connect(client_, &MqttClient::Subscribed, this, [this] {
        // The count starts over at the subscription and not at the mere connection, so a broker
        // that accepts the client but never the subscription still uses up the attempts.
        attempts_ = 0;
        emit Ready();
    });
    connect(client_, &MqttClient::Arrived, this,
            [this](const QByteArray&, const QByteArray& payload) { Arrived(payload); });
    connect(client_, &MqttClient::Lost, this, [this](const QString& reason) {
        if (++attempts_ >= kMostBrokerAttempts) {
            emit Failed(reason);
            return;
        }
        // The waits grow by 100 ms: 100 after the first loss, 1000 after the tenth, and 5000 from
        // the fiftieth on.
        retry_.start(std::min(5000, 100 * attempts_));
    });
    client_->Connect(broker_, port_);
}

void RelayHost::Arrived(const QByteArray& payload) {
    const std::optional<Packet> packet = Unseal(
        keys_.guestToHost, std::string_view(payload.constData(), payload.size()), LargestPacket());
    if (!packet) return;  // not sealed with the game's key: a stranger's, dropped
    // Links are deleted elsewhere and leave null pointers behind; these must go before the loops
    // below use the entries.
    std::erase_if(links_, [](const QPointer<RelayLink>& link) { return link.isNull(); });
    if (packet->kind == PacketKind::Data) {
        for (const QPointer<RelayLink>& link : links_) {
            if (link->Owns(*packet)) link->Take(*packet);
        }
        return;
    }
    // An open that cannot be served gets no answer, and the guest's own deadline ends its attempt.
    if (packet->kind != PacketKind::Open || packet->counter != 0 || locked_ || !gate_.HasRoom()) {
        return;
    }
    for (const QPointer<RelayLink>& link : links_) {
        // A second session for the same guest would take up another waiting place in the gate.
        if (link->Guest() == packet->guest) return;  // the open repeated
    }
    RelayLink::Ends ends{HostTopic(keys_), keys_.hostToGuest, packet->guest, NewSessionNumber()};
    // The accept has to go out before Admit, which sends the challenge at once: the guest ignores
    // data until it has the accept.
    client_->Publish(HostTopic(keys_),
                     QByteArray::fromStdString(Seal(
                         keys_.hostToGuest, {PacketKind::Accept, ends.guest, ends.host, 0, {}})));
    auto* link = new RelayLink(client_, ends, times_);
    // The list only watches the link. Admit makes the gate its parent, and after Joined it is the
    // receiver's, while its packets still pass through here.
    links_.emplace_back(link);
    gate_.Admit(link);
}

}  // namespace Tessarix::Net
