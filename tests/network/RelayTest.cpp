// The relay: the keys from the code, the sealed packets, and two programs joined through a
// mosquitto broker of the test's own, which sees nothing of what they say.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "network/Broker.h"
#include "network/MqttClient.h"
#include "network/RelayGuestConnector.h"
#include "network/RelayHost.h"

namespace {

using namespace Tessarix::Net;

// Tests the relay in two layers. The RelayCrypto tests stay in memory: they derive keys from codes
// and seal and open packets. The Relay tests start a broker and bring a host and a guest together
// through it; RelayGame holds the pieces, and its Join waits until the host is ready before the
// guest connects. The waits also run the event loop on which both ends depend.
constexpr LinkTimes kTimes{200, 3000, 3000};
constexpr int kWait = 20000;
const PairingCode kCode{0x0123456789abcdeULL, 0x13579bdf02ULL};

// Derived at the first call and then reused, so that the tests do not pay for the stretching each
// time.
const RelayKeys& Keys() {
    static const RelayKeys keys = DeriveRelayKeys(kCode, StretchCost::Quick);
    return keys;
}

TEST(RelayCrypto, KeysFollowTheCodeAndDifferByDirection) {
    // Deriving again must give the same key, since host and guest each work the keys out alone
    // from the code.
    EXPECT_EQ(DeriveRelayKeys(kCode, StretchCost::Quick).hostToGuest, Keys().hostToGuest);
    EXPECT_NE(Keys().hostToGuest, Keys().guestToHost);
    EXPECT_EQ(Keys().topic.size(), 32u);
    PairingCode other = kCode;
    // Only the secret changes and the pin stays, so the differences below show that the secret
    // goes into the topic as well as into the keys.
    other.secret ^= 1;
    const RelayKeys otherKeys = DeriveRelayKeys(other, StretchCost::Quick);
    EXPECT_NE(otherKeys.topic, Keys().topic);
    EXPECT_NE(otherKeys.guestToHost, Keys().guestToHost);
}

TEST(RelayCrypto, OnlyAnUntouchedPacketUnderItsKeyIsRead) {
    const Packet packet{PacketKind::Data, NewSessionNumber(), NewSessionNumber(), 7, "move 3 pass"};
    const std::string sealed = Seal(Keys().guestToHost, packet);
    EXPECT_EQ(sealed.find("move"), std::string::npos);
    const std::optional<Packet> read = Unseal(Keys().guestToHost, sealed, 100);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->contents, packet.contents);
    EXPECT_EQ(read->counter, 7u);
    EXPECT_EQ(read->guest, packet.guest);

    EXPECT_FALSE(Unseal(Keys().hostToGuest, sealed, 100)) << "the other direction's key";
    // The contents are 11 characters long, so the limit of 5 refuses the packet even under the
    // right key, while 100 let it through above.
    EXPECT_FALSE(Unseal(Keys().guestToHost, sealed, 5)) << "larger than taken";
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{20}, std::size_t{40}, std::size_t{50}, sealed.size() - 1}) {
        std::string changed = sealed;
        // One flipped bit is enough, whether it falls at the front, further in or in the last
        // byte.
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_FALSE(Unseal(Keys().guestToHost, changed, 100)) << "byte " << at << " changed";
    }
    EXPECT_FALSE(Unseal(Keys().guestToHost, sealed.substr(0, 60), 100));
}

// The broker is declared first and therefore destroyed last, after the host that uses it. The
// links belong to this object and are deleted in the destructor's body, before either of them.
struct RelayGame {
    NetworkTests::Broker broker;
    RelayHost host{kCode, Keys(), kTimes};
    Link* hostLink = nullptr;
    Link* guestLink = nullptr;
    QString failure;

    // True only when the guest has a link. If the guest reports a failure, its reason is in
    // failure; if a wait runs out, failure stays empty.
    bool Join(const PairingCode& code, const RelayKeys& keys) {
        // The host outlives this call, so its handler captures nothing local. The guest's handlers
        // below may refer to done, because the guest goes when Join returns.
        QObject::connect(&host, &RelayHost::Joined, [this](Link* link, int) {
            hostLink = link;
            link->Send({Kind::Welcome, 3, {}, 0});
        });
        // The spy is set up before Start, so a signal that comes at once is not missed.
        QSignalSpy ready(&host, &RelayHost::Ready);
        host.Start(QStringLiteral("127.0.0.1"), broker.Port());
        if (!QTest::qWaitFor([&] { return ready.count() > 0; }, kWait)) return false;
        RelayGuestConnector guest(code, keys, kTimes);
        bool done = false;
        QObject::connect(&guest, &RelayGuestConnector::Joined, [&](Link* link, int) {
            guestLink = link;
            done = true;
        });
        QObject::connect(&guest, &RelayGuestConnector::Failed, [&](const QString& why, bool) {
            failure = why;
            done = true;
        });
        guest.Connect(QStringLiteral("127.0.0.1"), broker.Port(), 0);
        return QTest::qWaitFor([&] { return done; }, kWait) && guestLink != nullptr;
    }
    ~RelayGame() {
        delete guestLink;
        delete hostLink;
    }
};

TEST(Relay, TwoProgramsTalkThroughTheBrokerWhichSeesOnlySealedBytes) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    RelayGame game;
    ASSERT_TRUE(game.broker.Ready());
    // A watcher on the broker, subscribed to everything.
    MqttClient watcher(1 << 20);
    QByteArrayList seen;
    // In MQTT the topic # matches every ordinary topic, so the watcher needs no knowledge of the
    // one derived from the code.
    QObject::connect(&watcher, &MqttClient::Connected, [&] { watcher.Subscribe("#"); });
    QObject::connect(&watcher, &MqttClient::Arrived,
                     [&](const QByteArray&, const QByteArray& payload) { seen << payload; });
    QSignalSpy subscribed(&watcher, &MqttClient::Subscribed);
    watcher.Connect(QStringLiteral("127.0.0.1"), game.broker.Port());
    // Only once the subscription stands may the join begin; otherwise its first packets could pass
    // unseen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.count() > 0; }, kWait));

    ASSERT_TRUE(game.Join(kCode, Keys())) << game.failure.toStdString();
    QSignalSpy atGuest(game.guestLink, &Link::Received);
    QSignalSpy atHost(game.hostLink, &Link::Received);
    // Sent without waiting for replies, so several messages are under way in both directions and
    // their order is put to the test: the message at index 0 must carry turn 1.
    for (int turn = 1; turn <= 5; ++turn) {
        game.hostLink->Send({Kind::Outcome, turn, "secret rack ABCDEFG", 0});
        game.guestLink->Send({Kind::Move, turn, "move 7,7=Q", 0});
    }
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return atGuest.count() == 5 && atHost.count() == 5; }, kWait));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(atGuest[i].front().value<Message>().turn, i + 1) << "in order";
        EXPECT_EQ(atHost[i].front().value<Message>().text, "move 7,7=Q");
    }
    // Without this, a watcher that saw nothing would pass the loop below.
    ASSERT_FALSE(seen.isEmpty());
    for (const QByteArray& payload : seen) {
        // The words of the handshake are looked for too, as the watcher was listening before the
        // join.
        EXPECT_FALSE(payload.contains("ABCDEFG") || payload.contains("7,7=Q") ||
                     payload.contains("welcome") || payload.contains("proof"));
    }
}

TEST(Relay, AWrongCodeFindsNoHost) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    RelayGame game;
    ASSERT_TRUE(game.broker.Ready());
    PairingCode wrong = kCode;
    // Another secret means another topic, as the key test shows, so the guest calls where no host
    // listens.
    wrong.secret ^= 4;
    EXPECT_FALSE(game.Join(wrong, DeriveRelayKeys(wrong, StretchCost::Quick)));
    EXPECT_FALSE(game.failure.isEmpty());
    EXPECT_EQ(game.hostLink, nullptr);
}

TEST(Relay, ABrokerThatIsGoneFailsTheJoinCleanly) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    RelayGame game;
    ASSERT_TRUE(game.broker.Ready());
    // The broker was up before, and Port() keeps its number after Stop, so the guest tries a port
    // where the listener has gone.
    game.broker.Stop();
    RelayGuestConnector guest(kCode, Keys(), kTimes);
    QSignalSpy failed(&guest, &RelayGuestConnector::Failed);
    guest.Connect(QStringLiteral("127.0.0.1"), game.broker.Port(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() == 1; }, kWait));
}

}  // namespace
