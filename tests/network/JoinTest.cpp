// Joining a host over TLS on the loopback address: the code decides who gets in, and a peer
// that breaks the protocol is refused with a clear reason and cut off.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include "network/GuestConnector.h"
#include "network/HostEndpoint.h"
#include "network/Proof.h"

namespace {

using namespace Tessarix::Net;

// Short, so that a staller is caught quickly; the waits below are far longer.
constexpr LinkTimes kTimes{200, 1500, 800};
// In milliseconds. qWaitFor returns as soon as its condition holds, so only a failing test waits
// this long.
constexpr int kWait = 20000;

// The host's side of a test: a listening endpoint and a log of what its signals brought. The links
// handed over by Joined belong to this object.
struct Hosted {
    HostEndpoint host;
    std::vector<int> joined;  // what each guest said it holds
    QStringList refused;
    std::vector<Link*> links;

    // The handlers are connected before Listen, so no guest can arrive unnoticed. They capture
    // this, so the object must stay where it was built. Port 0 lets the system choose a free port,
    // which the tests read back from host.Port().
    explicit Hosted(const HostIdentity& identity) : host(identity, kTimes) {
        QObject::connect(&host, &HostEndpoint::Joined, [this](Link* link, int has) {
            joined.push_back(has);
            links.push_back(link);
            // The guest reads this 7 as the turns the host holds; the first test expects it in
            // hostHas.
            link->Send({Kind::Welcome, 7, {}, 0});
        });
        QObject::connect(&host, &HostEndpoint::Refused,
                         [this](const QString& reason) { refused << reason; });
        EXPECT_TRUE(host.Listen(QHostAddress::LocalHost, 0));
    }
    // The body of the destructor runs before the members go, so the links are deleted while the
    // endpoint still exists.
    ~Hosted() {
        for (Link* link : links)
            delete link;
    }
};

// The guest's side: one attempt to join and its outcome. Either signal sets done; link stays null
// and hostHas stays -1 unless the join succeeded.
struct Joining {
    GuestConnector guest;
    int hostHas = -1;
    Link* link = nullptr;
    QString failure;
    bool wrongCode = false;
    bool done = false;

    explicit Joining(PairingCode code) : guest(code, kTimes) {
        QObject::connect(&guest, &GuestConnector::Joined, [this](Link* l, int has) {
            link = l;
            hostHas = has;
            done = true;
        });
        QObject::connect(&guest, &GuestConnector::Failed, [this](const QString& why, bool wrong) {
            failure = why;
            wrongCode = wrong;
            done = true;
        });
    }
    ~Joining() { delete link; }
    // Starts the attempt and runs the event loop until it has ended one way or the other. Host and
    // guest live in the same thread, so this wait is what moves both of them. Nothing resets done,
    // so each attempt needs a Joining of its own.
    void To(quint16 port, int has) {
        guest.Connect(QStringLiteral("127.0.0.1"), port, has);
        EXPECT_TRUE(QTest::qWaitFor([this] { return done; }, kWait));
    }
};

// Made at the first call and then shared, so that a host built from it and a code taken from it
// belong together.
const HostIdentity& Identity() {
    static const HostIdentity identity = MakeHostIdentity(QDateTime::currentDateTimeUtc());
    return identity;
}

TEST(Join, TheRightCodeJoinsAndBothSidesLearnTheTurnsHeld) {
    Hosted hosted(Identity());
    Joining joining(Identity().Code());
    joining.To(hosted.host.Port(), 5);
    EXPECT_TRUE(joining.failure.isEmpty()) << joining.failure.toStdString();
    EXPECT_EQ(joining.hostHas, 7);
    EXPECT_EQ(hosted.joined, std::vector<int>{5});
    EXPECT_EQ(hosted.host.FailedProofs(), 0);

    // The joined link carries messages both ways.
    QSignalSpy received(joining.link, &Link::Received);
    hosted.links.front()->Send({Kind::Outcome, 8, "pass", 0});
    // An assertion and not an expectation: the next line takes the front of the list, which must
    // not be empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, kWait));
    EXPECT_EQ(received.front().front().value<Message>().text, "pass");
}

TEST(Join, AWrongSecretIsRefusedAndCounted) {
    Hosted hosted(Identity());
    PairingCode code = Identity().Code();
    // Only the lowest bit of the secret changes. The pin still matches the host's certificate, so
    // the guest goes on as far as the proof and fails there.
    code.secret ^= 1;
    Joining joining(code);
    joining.To(hosted.host.Port(), 0);
    EXPECT_TRUE(joining.wrongCode) << joining.failure.toStdString();
    EXPECT_TRUE(hosted.joined.empty());
    EXPECT_EQ(hosted.host.FailedProofs(), 1);
}

TEST(Join, AHostWithAnotherCertificateIsToldNothing) {
    // The pin of the code does not match this host: the guest leaves before any proof.
    Hosted impostor(MakeHostIdentity(QDateTime::currentDateTimeUtc()));
    Joining joining(Identity().Code());
    joining.To(impostor.host.Port(), 0);
    EXPECT_TRUE(joining.failure.contains(QStringLiteral("not the host")))
        << joining.failure.toStdString();
    EXPECT_TRUE(impostor.joined.empty());
    // No failed proof was counted, so the guest sent none at all, which differs from sending one
    // that was refused.
    EXPECT_EQ(impostor.host.FailedProofs(), 0);
}

TEST(Join, TooManyWrongProofsLockTheHost) {
    Hosted hosted(Identity());
    QSignalSpy locked(&hosted.host, &HostEndpoint::Locked);
    PairingCode wrong = Identity().Code();
    for (int attempt = 0; attempt < kMostFailedProofs; ++attempt) {
        // Every attempt uses another wrong secret. The mask keeps the sum within kSecretBits: the
        // largest secret plus one wraps round to 0 and does not spill over into a further bit.
        wrong.secret = (wrong.secret + 1) & ((std::uint64_t{1} << kSecretBits) - 1);
        Joining joining(wrong);
        joining.To(hosted.host.Port(), 0);
        ASSERT_FALSE(joining.failure.isEmpty());
    }
    // Announced once, not again for every failed proof.
    EXPECT_EQ(locked.count(), 1);
    // Even the right code is no longer taken.
    Joining right(Identity().Code());
    right.To(hosted.host.Port(), 0);
    EXPECT_FALSE(right.failure.isEmpty());
    EXPECT_TRUE(hosted.joined.empty());
}

// A peer of our own making, speaking TLS to the host and then whatever a case sends.
TEST(Join, HostilePeersAreRefusedWithTheReason) {
    struct Case {
        const char* rule;
        std::function<QByteArray(const QByteArray& challenge)> sends;
        const char* reason;
    };
    const auto frame = [](const Message& m) { return QByteArray::fromStdString(Frame(m)); };
    // Builds the seven header bytes by hand, so that a case can claim any version and size
    // whatever follows. The size goes highest byte first: 1 << 24 becomes the bytes 1, 0, 0, 0,
    // which the host reports as 16777216.
    const auto header = [](char version, std::uint32_t size) {
        return QByteArray("TX") + version + char(size >> 24) + char((size >> 16) & 0xff) +
               char((size >> 8) & 0xff) + char(size & 0xff);
    };
    const Case cases[] = {
        {"another version", [&](const QByteArray&) { return header(9, 6) + "ping 0"; },
         "version 9"},
        {"malformed", [&](const QByteArray&) { return header(1, 7) + "proof 0"; }, "malformed"},
        {"oversized", [&](const QByteArray&) { return header(1, 1 << 24); }, "16777216 bytes"},
        {"no frame at all", [](const QByteArray&) { return QByteArray("HELLO\n"); }, "no frame"},
        {"a move before the proof",
         [&](const QByteArray&) {
             return frame({Kind::Move, 0, "pass", 0});
         },
         "before the proof"},
        {"a proof for another challenge",
         [&](const QByteArray&) {
             // The secret and the fingerprint are the right ones; only the challenge differs, 32
             // letters x in place of the bytes the host sent. The refusal thus shows that a proof
             // counts for its own challenge alone and cannot be used again on a later connection.
             return frame({Kind::Proof, 0,
                           ProofOf(Identity().secret, QByteArray(32, 'x'), Identity().Fingerprint())
                               .toHex()
                               .toStdString(),
                           0});
         },
         "wrong code"},
        {"a staller that sends half a frame", [&](const QByteArray&) { return header(1, 50); },
         "in time"},
        {"a staller that sends nothing", [](const QByteArray&) { return QByteArray(); }, "in time"},
    };
    for (const Case& c : cases) {
        // A new host for every case, so that refusals and failed proofs do not carry over from one
        // to the next.
        Hosted hosted(Identity());
        QSslSocket peer;
        // The peer takes whatever certificate it is shown: checking the pin is the guest's task,
        // and here the host is under test.
        peer.setPeerVerifyMode(QSslSocket::VerifyNone);
        QByteArray received;
        QObject::connect(&peer, &QSslSocket::readyRead, [&] { received += peer.readAll(); });
        peer.connectToHostEncrypted(QStringLiteral("127.0.0.1"), hosted.host.Port());
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 7 + 75; }, kWait)) << c.rule;
        // The frame is 7 header bytes, then the 12 characters of "challenge 0 ", then 64 hex
        // digits, which decode to 32 bytes.
        const QByteArray challenge = QByteArray::fromHex(received.mid(7 + 12, 64));
        peer.write(c.sends(challenge));
        // For the two stallers nothing more arrives, so it is the host's own time limit from
        // kTimes that has to end this wait, well before kWait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !hosted.refused.isEmpty(); }, kWait)) << c.rule;
        EXPECT_TRUE(hosted.refused.front().contains(QLatin1String(c.reason)))
            << c.rule << ": " << hosted.refused.front().toStdString();
        EXPECT_TRUE(hosted.joined.empty()) << c.rule;
        // The peer is cut off.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return peer.state() == QAbstractSocket::UnconnectedState; }, kWait))
            << c.rule;
    }
}

TEST(Join, AHostThatIsNoHostFailsTheJoinCleanly) {
    // A plain TCP listener that never speaks TLS.
    QTcpServer silent;
    // The TCP connection itself succeeds and only the TLS greeting stays unanswered, so the guest
    // has to give up by its own time limit and not because of a refused connection.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    Joining joining(Identity().Code());
    joining.To(silent.serverPort(), 0);
    EXPECT_FALSE(joining.failure.isEmpty());
    EXPECT_EQ(joining.link, nullptr);
}

}  // namespace
