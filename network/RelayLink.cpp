/*
 * Gives each outgoing frame the next number, seals it with the session's key and publishes it, and
 * passes incoming contents on only in unbroken order. Incoming packets enter through Take, while
 * the client itself is watched only for its Lost signal.
 */
#include "network/RelayLink.h"

namespace Tessarix::Net {

QByteArray GuestTopic(const RelayKeys& keys) {
    return "vellora/1/" + QByteArray::fromStdString(keys.topic) + "/guest";
}

QByteArray HostTopic(const RelayKeys& keys) {
    return "vellora/1/" + QByteArray::fromStdString(keys.topic) + "/host";
}

std::size_t LargestPacket() {
    return 256 + kHeaderSize + kLargestPayload;
}

RelayLink::RelayLink(MqttClient* client, Ends ends, LinkTimes times, QObject* parent)
    : Link(times, parent), client_(client), ends_(std::move(ends)) {
    connect(client, &MqttClient::Lost, this, &RelayLink::Lost);
}

void RelayLink::Take(const Packet& packet) {
    if (packet.kind != PacketKind::Data || !Owns(packet) || packet.counter <= received_) return;
    // Counting starts at 1. With received_ at 4, packet 4 has already been dropped above, 5 is
    // read and 6 ends the link.
    if (packet.counter != received_ + 1) {
        Close(QStringLiteral("a message through the relay was lost"), true);
        return;
    }
    received_ = packet.counter;
    Arrived(packet.contents);
}

void RelayLink::Transmit(const std::string& frame) {
    if (!client_) return;
    const std::string sealed =
        Seal(ends_.sendKey, {PacketKind::Data, ends_.guest, ends_.host, ++sent_, frame});
    client_->Publish(ends_.sendTopic, QByteArray::fromStdString(sealed));
}

void RelayLink::Shut(bool) {
    if (client_) disconnect(client_, nullptr, this, nullptr);
}

}  // namespace Tessarix::Net
