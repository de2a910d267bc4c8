#pragma once
// A link through the relay: each frame sealed into one packet (RelayCrypto.h) and published on
// the game's topic for the other direction. Whoever receives the packets of this session (the
// host's relay or the guest's connector) hands them over with Take, unsealed; the link keeps
// the counters.

#include <QPointer>

#include "network/Link.h"
#include "network/MqttClient.h"
#include "network/RelayCrypto.h"

namespace Tessarix::Net {

class RelayLink final : public Link {
    Q_OBJECT
public:
    struct Ends {
        QByteArray sendTopic;
        RelayKey sendKey{};
        SessionNumber guest{};
        SessionNumber host{};
    };
    RelayLink(MqttClient* client, Ends ends, LinkTimes times, QObject* parent = nullptr);

    bool Owns(const Packet& packet) const {
        return packet.guest == ends_.guest && packet.host == ends_.host;
    }
    const SessionNumber& Guest() const { return ends_.guest; }
    // A data packet of this session: the next one is read, a repeat dropped, a gap ends the link.
    void Take(const Packet& packet);

private:
    void Transmit(const std::string& frame) override;
    void Shut(bool graceful) override;

    QPointer<MqttClient> client_;
    Ends ends_;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
};

// Both topics of a game: where the guest and the host publish.
QByteArray GuestTopic(const RelayKeys& keys);
QByteArray HostTopic(const RelayKeys& keys);
// The largest packet either side takes.
std::size_t LargestPacket();

}  // namespace Tessarix::Net
