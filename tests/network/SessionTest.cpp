// The sessions against peers that break the rules: the host refuses a guest's move out of
// turn, impossible or malformed by closing the link (a move the rules refuse gets a refusal and
// the guest tries again), and the guest refuses a host that skips turns or names a path for a
// table. Nothing of the local game is lost.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <sstream>

#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "network/GuestConnector.h"
#include "network/GuestSession.h"
#include "network/HostEndpoint.h"
#include "network/HostSession.h"
#include "settings/TextTable.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

// Both ends get the same times: every endpoint and connector made here is built with kTimes.
constexpr Net::LinkTimes kTimes{200, 3000, 3000};
// The longest a qWaitFor may take, in milliseconds. It returns as soon as its condition holds, so
// only a failing test waits this long.
constexpr int kWait = 20000;

// Messages as they arrive at one end of a link, and whether it closed (and why).
struct Peer {
    // Null until Watch is called and again once the link has closed. The tests wait on it to learn
    // that a guest has joined, and deleting it after a close does nothing.
    Net::Link* link = nullptr;
    std::vector<Net::Message> got;
    QString closed;
    // The connections go with the peer.
    std::unique_ptr<QObject> context = std::make_unique<QObject>();

    // The lambdas hold this Peer's address, so a watched Peer has to stay where it is. They are
    // tied to the context object and end when it is destroyed.
    void Watch(Net::Link* l) {
        link = l;
        QObject::connect(l, &Net::Link::Received, context.get(),
                         [this](const Net::Message& m) { got.push_back(m); });
        QObject::connect(l, &Net::Link::Closed, context.get(), [this](const QString& why) {
            // A close without a reason is stored as "closed", so an empty string can only mean
            // that no close has been heard of.
            closed = why.isEmpty() ? QStringLiteral("closed") : why;
            link = nullptr;
        });
    }
    // Looks through everything received since the Peer was made or reset, and ignores the text. A
    // wait for a kind and turn that came earlier is therefore over at once; after a rewind, a
    // replayed turn needs another condition.
    bool Has(Net::Kind kind, int turn) const {
        return std::any_of(got.begin(), got.end(),
                           [&](const Net::Message& m) { return m.kind == kind && m.turn == turn; });
    }
};

// Gives each test the real table and dictionary in a temporary folder, and a host session reached
// over a loopback link. The raw guest is a Peer in place of a GuestSession, so a test can send
// whatever it likes and read each answer as it came.
class Sessions : public ::testing::Test {
protected:
    Sessions() {
        for (const char* name : {"Classic.tbl", "english.dic"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                       folder_.Path() / name);
        }
        dictionary_.Load(folder_.File("english.dic"), LetterSet::English());
        table_ = ReadBoardTable(folder_.File("Classic.tbl"));
    }

    // A host whose own seat (1) the test plays, and a guest that is only a link the test
    // speaks through; the guest has said its seat and holds the start.
    void HostWithRawGuest() {
        // Only seat 1 is filled in here. Seat 2 stays open until the guest has named it, and the
        // Source's first function then puts it into a copy, so settings_ is the same for the next
        // call.
        settings_.table = "Classic.tbl";
        settings_.bag = 0;
        settings_.seats[0] = {SeatKind::Human, 2, "Host"};
        // The session gets two ways to a game: the first function starts a new one once the
        // guest's seat is known, the second rebuilds one from its record up to a given turn. Both
        // reach the table, dictionary and texts through the fixture.
        host_ = std::make_unique<Net::HostSession>(
            2, Net::HostSession::Source{[this](const RecordSeat& guest) {
                                            RecordSettings s = settings_;
                                            s.seats[1] = guest;
                                            return Match(s, 5, table_, dictionary_, texts_);
                                        },
                                        [this](const GameRecord& record, int turn) {
                                            return Match::Rebuild(record, table_, dictionary_,
                                                                  texts_, turn);
                                        }});
        endpoint_ = std::make_unique<Net::HostEndpoint>(Identity(), kTimes);
        // Port 0 lets the system pick a free port, which is why the connector asks the endpoint
        // for Port() below.
        ASSERT_TRUE(endpoint_->Listen(QHostAddress::LocalHost, 0));
        QObject::connect(endpoint_.get(), &Net::HostEndpoint::Joined, host_.get(),
                         &Net::HostSession::Adopt);
        connector_ = std::make_unique<Net::GuestConnector>(Identity().Code(), kTimes);
        // The link goes to the Peer and to no GuestSession, so nothing answers the host except
        // what the test sends.
        QObject::connect(connector_.get(), &Net::GuestConnector::Joined,
                         [this](Net::Link* link, int) { guest_.Watch(link); });
        // The last argument is the number of turns the guest already holds: 0 for a new guest, 1
        // in the restart test below.
        connector_->Connect(QStringLiteral("127.0.0.1"), endpoint_->Port(), 0);
        ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.link != nullptr; }, kWait));
        guest_.link->Send({Net::Kind::Start, 0, "computer 1 Eve", 0});
        // The rewind to turn 0 is the sign that the host has taken the seat and set up its game,
        // so host_->Game() can be used from here on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Rewind, 0); }, kWait));
    }

    // This body runs before the members are destroyed, so the link goes while the Peer, the
    // connector and the endpoint still exist.
    ~Sessions() override { delete guest_.link; }

    // Made on first use and then shared by the whole process, so the code a connector is given
    // fits the endpoint it calls.
    static const Net::HostIdentity& Identity() {
        static const Net::HostIdentity identity =
            Net::MakeHostIdentity(QDateTime::currentDateTimeUtc());
        return identity;
    }

    TestSupport::TempDir folder_;
    Dictionary dictionary_;
    BoardGrid table_;
    const TextTable texts_{"english"};
    RecordSettings settings_;
    // Declared after the table, dictionary and texts, and so destroyed before them: the session's
    // Source functions use all three.
    std::unique_ptr<Net::HostSession> host_;
    std::unique_ptr<Net::HostEndpoint> endpoint_;
    std::unique_ptr<Net::GuestConnector> connector_;
    Peer guest_;
};

TEST_F(Sessions, TheHostClosesTheLinkOnAMoveNoHonestGuestSends) {
    struct Case {
        const char* rule;
        int turn;
        const char* move;
        const char* reason;
    };
    // A move carries the number of turns played before it. After the host's pass that is 1, so the
    // first case fails on its number alone, and the others have the right number and fail on their
    // text.
    const Case cases[] = {
        {"a move for a later turn", 5, "pass", "out of turn"},
        {"tiles the rack does not hold", 1, "exchange ZZZZZZZ", "impossible move"},
        {"a move off the board", 1, "move 99,99=A", "impossible move"},
        {"no move at all", 1, "hello there", "malformed move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        HostWithRawGuest();
        // Seat 1 begins, so the host has to pass before the guest is on turn. Without it each of
        // these moves would already be out of turn.
        host_->PlayOwn(TurnMove::Pass());
        ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 1); }, kWait));
        guest_.link->Send({Net::Kind::Move, c.turn, c.move, 0});
        ASSERT_TRUE(QTest::qWaitFor([this] { return !guest_.closed.isEmpty(); }, kWait));
        EXPECT_TRUE(guest_.closed.contains(QLatin1String(c.reason))) << guest_.closed.toStdString();
        // The host's game is as it was.
        EXPECT_EQ(host_->Game()->Position().turn, 1);
        EXPECT_EQ(host_->Game()->Current(), 2);
        delete guest_.link;
        // A fresh Peer clears the messages and the close reason, and destroying the old context
        // drops its connections. Otherwise the next case would find Outcome 1 and a reason left
        // from this one.
        guest_ = {};
    }
}

// The number 0 is right here, as no turn has been played; what is wrong is the seat. The reason is
// the same as for a wrong number.
TEST_F(Sessions, AMoveOnTheHostsTurnEndsTheLink) {
    HostWithRawGuest();
    guest_.link->Send({Net::Kind::Move, 0, "pass", 0});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !guest_.closed.isEmpty(); }, kWait));
    EXPECT_TRUE(guest_.closed.contains(QLatin1String("out of turn")));
    EXPECT_EQ(host_->Game()->Position().turn, 0);
}

TEST_F(Sessions, ARuleRefusalLetsTheGuestTryAgainAndARepeatCountsOnce) {
    HostWithRawGuest();
    host_->PlayOwn(TurnMove::Pass());
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 1); }, kWait));
    // Two tiles of the guest's rack away from the start square: the rules refuse it, the link
    // stays. The deal is the sixth word of the start's first line.
    std::string deal;
    for (const Net::Message& m : guest_.got) {
        if (m.kind == Net::Kind::Start && m.text.rfind("game ", 0) == 0) {
            std::istringstream words(m.text);
            // Each read overwrites the last, so the sixth word remains: "game english 0 7 2
            // ABCDEFG Classic.tbl" leaves ABCDEFG. If no such line came, deal stays empty and the
            // size check below fails.
            for (int i = 0; i < 6; ++i)
                words >> deal;
        }
    }
    std::vector<std::string> tiles;
    // A blank has to name the letter it stands for, so '*' is played as "E*". A deal that begins
    // "A*" gives the move "move 0,0=A 0,1=E*".
    for (const char letter : deal)
        tiles.push_back(letter == '*' ? "E*" : std::string(1, letter));
    ASSERT_GE(tiles.size(), 2u) << deal;
    guest_.link->Send({Net::Kind::Move, 1, "move 0,0=" + tiles[0] + " 0,1=" + tiles[1], 0});
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Refusal, 1); }, kWait));
    EXPECT_TRUE(guest_.link != nullptr);
    guest_.link->Send({Net::Kind::Move, 1, "pass", 0});
    guest_.link->Send({Net::Kind::Move, 1, "pass", 0});  // sent again, as after a cut
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 2); }, kWait));
    host_->PlayOwn(TurnMove::Pass());
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 3); }, kWait));
    EXPECT_EQ(host_->Game()->Position().turn, 3) << "the repeated pass counted once";
    EXPECT_TRUE(guest_.closed.isEmpty()) << guest_.closed.toStdString();
}

TEST_F(Sessions, ATakeBackAgreedRewindsBothEnds) {
    HostWithRawGuest();
    host_->PlayOwn(TurnMove::Pass());
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 1); }, kWait));
    guest_.link->Send({Net::Kind::Move, 1, "pass", 0});
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 2); }, kWait));
    // The spy has to exist before the request is sent, as it counts only the signals emitted after
    // it was made.
    QSignalSpy asked(host_.get(), &Net::HostSession::TakeBackAsked);
    guest_.link->Send({Net::Kind::TakeBack, 2, {}, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.count() == 1; }, kWait));
    host_->AnswerTakeBack(true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Rewind, 1); }, kWait));
    EXPECT_TRUE(guest_.Has(Net::Kind::Answer, 2));
    // Of the two passes only the host's is left, so it is the guest's turn again. The record still
    // keeps the take-back, with the seat that asked for it.
    EXPECT_EQ(host_->Game()->Position().turn, 1);
    EXPECT_EQ(host_->Game()->Current(), 2);
    ASSERT_EQ(host_->Game()->Record().takeBacks.size(), 1u);
    EXPECT_EQ(host_->Game()->Record().takeBacks[0].seat, 2);
    // The guest plays turn 2 again.
    guest_.link->Send({Net::Kind::Move, 1, "pass", 0});
    // This waits on the host's own count, because the Outcome for turn 2 from before the take-back
    // is still in guest_.got and would satisfy Has at once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return host_->Game()->Position().turn == 2; }, kWait));
}

TEST_F(Sessions, ARestartedHostSendsAReturningGuestTheTurnsItMissedAsBefore) {
    HostWithRawGuest();
    host_->PlayOwn(TurnMove::Pass());
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 1); }, kWait));
    guest_.link->Send({Net::Kind::Move, 1, "pass", 0});
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 2); }, kWait));
    host_->PlayOwn(TurnMove::Pass());
    ASSERT_TRUE(QTest::qWaitFor([this] { return guest_.Has(Net::Kind::Outcome, 3); }, kWait));
    std::vector<std::string> seen;
    for (const Net::Message& m : guest_.got) {
        if (m.kind == Net::Kind::Outcome) seen.push_back(m.text);
    }

    // The host's program starts again from its record; the guest holds only the first turn.
    const GameRecord record = host_->Game()->Record();
    delete guest_.link;
    guest_ = {};
    endpoint_.reset();
    host_.reset();
    HostWithRawGuest();  // a host that has never played, replaced at once by the resumed one
    // No function for a new game is given, since Resume hands over a finished Match. Only the
    // rebuilding one is set.
    Net::HostSession resumed(2, {nullptr, [this](const GameRecord& r, int turn) {
                                     return Match::Rebuild(r, table_, dictionary_, texts_, turn);
                                 }});
    resumed.Resume(Match::Rebuild(record, table_, dictionary_, texts_));
    // Without this both sessions would adopt the returning guest's link, as HostWithRawGuest
    // connected the endpoint to host_.
    QObject::disconnect(endpoint_.get(), nullptr, host_.get(), nullptr);
    QObject::connect(endpoint_.get(), &Net::HostEndpoint::Joined, &resumed,
                     &Net::HostSession::Adopt);
    Peer again;
    // Removes the lambda that would hand the new link to guest_, which still watches the link of
    // the host that never played.
    QObject::disconnect(connector_.get(), &Net::GuestConnector::Joined, nullptr, nullptr);
    QObject::connect(connector_.get(), &Net::GuestConnector::Joined,
                     [&](Net::Link* link, int) { again.Watch(link); });
    connector_->Connect(QStringLiteral("127.0.0.1"), endpoint_->Port(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.link != nullptr; }, kWait));
    again.link->Send({Net::Kind::Start, 0, "computer 1 Eve", 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.Has(Net::Kind::Outcome, 3); }, kWait));
    EXPECT_TRUE(again.Has(Net::Kind::Rewind, 1));
    EXPECT_FALSE(again.Has(Net::Kind::Outcome, 1)) << "the turn both have is not sent again";
    std::vector<std::string> sent;
    for (const Net::Message& m : again.got) {
        if (m.kind == Net::Kind::Outcome) sent.push_back(m.text);
    }
    // The first host sent turns 1, 2 and 3, and the resumed one may send only 2 and 3. Their texts
    // have to be the same to the letter, so seen is compared without its first entry.
    EXPECT_EQ(sent, std::vector<std::string>(seen.begin() + 1, seen.end()));
    // The fixture's destructor deletes only guest_.link, so this one has to be deleted here.
    delete again.link;
}

// A host of the test's making, speaking to a real guest session.
TEST_F(Sessions, TheGuestRefusesAHostThatBreaksTheProtocol) {
    struct Case {
        const char* rule;
        std::vector<Net::Message> sends;
        const char* reason;
    };
    // A start the guest accepts, closed by the rewind to turn 0. Cases built with with() break a
    // rule only after it; the path case and the early turn go without it.
    const std::vector<Net::Message> start = {
        {Net::Kind::Start, 0, "game english 0 7 2 ABCDEFG Classic.tbl", 0},
        {Net::Kind::Start, 0, "seat 1 human 2 Host", 0},
        {Net::Kind::Start, 0, "seat 2 computer 1 Eve", 0},
        {Net::Kind::Rewind, 0, {}, 0},
    };
    const auto with = [&](std::vector<Net::Message> more) {
        std::vector<Net::Message> all = start;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Net::Message pass1{Net::Kind::Outcome, 1,
                             "seat 1 pass score 0 total 0 0 drew 0 rack ABCDEFG bag 86", 0};
    // The turn expected after the start is 1, by seat 1. So Outcome 2 skips one, "seat 2" under
    // number 1 is the wrong seat, and a rewind to 4 goes beyond the single turn that pass1 gave.
    const Case cases[] = {
        {"a table named by a path",
         {{Net::Kind::Start, 0, "game english 0 7 2 ABCDEFG ../../secret.tbl", 0}},
         "no file name"},
        {"a turn before the start", {pass1}, "before the start"},
        {"a skipped turn", with({{Net::Kind::Outcome, 2, pass1.text, 0}}), "skipped"},
        {"a turn of the wrong seat",
         with({{Net::Kind::Outcome, 1, "seat 2 pass score 0 total 0 0 drew - rack ABCDEFG bag 86",
                0}}),
         "whose turn it was not"},
        {"a rewind beyond the turns held", with({pass1, {Net::Kind::Rewind, 4, {}, 0}}), "beyond"},
        {"a malformed turn", with({{Net::Kind::Outcome, 1, "seat 1 dance", 0}}), "no kind of turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        Net::HostEndpoint endpoint(Identity(), kTimes);
        ASSERT_TRUE(endpoint.Listen(QHostAddress::LocalHost, 0));
        Peer host;
        QObject::connect(&endpoint, &Net::HostEndpoint::Joined, [&](Net::Link* link, int) {
            host.Watch(link);
            // The welcome and the case's messages go out at once, without waiting for what the
            // guest says about its seat.
            link->Send({Net::Kind::Welcome, 0, {}, 0});
            for (const Net::Message& m : c.sends)
                link->Send(m);
        });
        Net::GuestConnector connector(Identity().Code(), kTimes);
        // The table function returns table_ whatever the settings name, so a path has to be
        // refused by the session itself and not by a file that cannot be opened.
        Net::GuestSession guest(
            {SeatKind::Computer, 1, "Eve"},
            [&](int has) { connector.Connect(QStringLiteral("127.0.0.1"), endpoint.Port(), has); },
            [&](const RecordSettings&) { return table_; }, {60000, 60000, 1});
        QObject::connect(&connector, &Net::GuestConnector::Joined, &guest,
                         &Net::GuestSession::Adopt);
        QString down;
        QObject::connect(&guest, &Net::GuestSession::LinkChanged, [&](bool up, const QString& why) {
            if (!up) down = why;
        });
        // Called last, because it may ask for a connection at once, and the signals have to be
        // connected by then.
        guest.Start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !down.isEmpty(); }, kWait));
        EXPECT_TRUE(down.contains(QLatin1String(c.reason))) << down.toStdString();
        // The host heard why.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !host.closed.isEmpty(); }, kWait));
        // Null if the close was heard. The check above does not end the test, so a link that
        // stayed open is still deleted here.
        delete host.link;
    }
}

}  // namespace
