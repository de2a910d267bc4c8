/*
 * Plays one whole game between two computers on a single event loop, joined by a real link on the
 * loopback address. PlayLocalGame builds the two computer seats and the host's session first, then
 * the host's listener or relay, and then the guest's connector and session, since a direct guest
 * needs the port and code of a host that already listens. From there signals drive the game: a
 * joined link goes to a session's Adopt, and the turns set the computers thinking. Two lambdas end
 * the loop, one on a failure and one when both ends are done.
 */
#include "play/LocalNetworkGame.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include "core/BoardTableFile.h"
#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "game/ComputerSeat.h"
#include "network/GuestConnector.h"
#include "network/HostEndpoint.h"
#include "network/HostSession.h"
#include "network/RelayGuestConnector.h"
#include "network/RelayHost.h"
#include "play/HeadlessScreen.h"
#include "play/NetworkSeats.h"
#include "settings/TextTable.h"

namespace Play {

using namespace Tessarix;

namespace {

struct End {
    Dictionary dictionary;
    HeadlessScreen screen;
};

// The path is joined without a separator, which is why the folder must end with "/": "data/" and
// "english" give "data/english.dic".
void Load(End& end, const LocalGame& game) {
    end.dictionary.Load(game.folder + game.language + ".dic", LettersOf(game.language));
}

}  // namespace

LocalResult PlayLocalGame(const LocalGame& game) {
    LocalResult result;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    const TextTable texts("english");
    const BoardGrid table = ReadBoardTable(game.folder + game.table);
    End host;
    End guest;
    Load(host, game);
    Load(guest, game);
    // Seats are numbered 1 and 2, so 3 minus one seat is the other: a guest at 2 puts the host at
    // 1. Arrays are indexed by seat - 1.
    const int hostSeat = 3 - game.guestSeat;

    RecordSettings settings;
    settings.language = game.language;
    settings.table = game.table;
    settings.bag = game.bag;
    settings.hand = game.hand;
    settings.seats[hostSeat - 1] = {SeatKind::Computer, game.levels[hostSeat - 1], "Host"};
    const RecordSeat guestSeat{SeatKind::Computer, game.levels[game.guestSeat - 1], "Guest"};
    settings.seats[game.guestSeat - 1] = guestSeat;

    const auto seatOptions = [&](int level) {
        ComputerSeatOptions options;
        options.level = level;
        // The seed stands in for the time, so this input of the seat is the same whenever a game
        // with that seed is repeated.
        options.exchangeClock = [seed = game.seed] { return seed; };
        return options;
    };
    ComputerSeat hostComputer("Host", host.dictionary, settings, texts, host.screen,
                              seatOptions(game.levels[hostSeat - 1]));
    ComputerSeat guestComputer("Guest", guest.dictionary, settings, texts, guest.screen,
                               seatOptions(game.levels[game.guestSeat - 1]));

    // The first callback builds a match around the guest's seat as it is handed in, on a copy so
    // that the shared settings stay as they are. Both callbacks hold references to the table, the
    // texts and the host's dictionary, which are declared earlier and therefore outlive the
    // session.
    Net::HostSession hostSession(
        game.guestSeat, {[&](const RecordSeat& seat) {
                             RecordSettings s = settings;
                             s.seats[game.guestSeat - 1] = seat;
                             return Match(s, game.seed, table, host.dictionary, texts);
                         },
                         [&](const GameRecord& record, int turn) {
                             return Match::Rebuild(record, table, host.dictionary, texts, turn);
                         }});
    // Declared after its seat and its session, so it is destroyed before them; its destructor
    // still uses the seat.
    NetworkComputer hostPlayer(hostComputer);
    hostPlayer.Serve(hostSession);

    bool hostDone = false;
    bool guestDone = false;
    const auto fail = [&](const std::string& why) {
        // The first reason is kept, because one failure can set off others that say less about the
        // cause.
        if (result.failure.empty()) result.failure = why;
        loop.quit();
    };
    // The host is done when the guest confirmed the end, or when the guest has the record and
    // the link that would have carried its confirmation is gone (the host gives up waiting).
    const auto check = [&] {
        // The host's match must be over as well: a link lost in mid-game is no end, since the
        // guest may come back.
        if (!hostDone && guestDone && !hostSession.LinkUp() && hostSession.Game() != nullptr &&
            hostSession.Game()->Over()) {
            hostDone = true;
        }
        if (hostDone && guestDone) loop.quit();
    };
    QObject::connect(&hostSession, &Net::HostSession::LinkChanged, [&] { check(); });
    QObject::connect(&hostPlayer, &NetworkComputer::Refused, [&](const QString& text) {
        fail("host's move refused: " + text.toStdString());
    });
    QObject::connect(&hostSession, &Net::HostSession::Finished, [&] {
        hostDone = true;
        check();
    });
    QObject::connect(&hostSession, &Net::HostSession::TurnPlayed, [&] {
        // afterTurn is empty unless the caller sets it, and calling an empty std::function throws.
        if (game.afterTurn && hostSession.Game() != nullptr) {
            game.afterTurn(hostSession.Game()->Position().turn);
        }
    });

    // The host's end of the link.
    std::unique_ptr<Net::HostEndpoint> endpoint;
    std::unique_ptr<Net::RelayHost> relayHost;
    quint16 hostPort = 0;
    Net::HostIdentity identity;
    if (game.relay) {
        relayHost = std::make_unique<Net::RelayHost>(game.relayCode, game.relayKeys, game.times);
        QObject::connect(relayHost.get(), &Net::RelayHost::Joined, &hostSession,
                         &Net::HostSession::Adopt);
        QObject::connect(relayHost.get(), &Net::RelayHost::Failed,
                         [&](const QString& why) { fail(why.toStdString()); });
        relayHost->Start(QStringLiteral("127.0.0.1"), game.hostBroker);
    } else {
        identity = Net::MakeHostIdentity(QDateTime::currentDateTimeUtc());
        endpoint = std::make_unique<Net::HostEndpoint>(identity, game.times);
        // Port 0 lets the system choose a free port, so games running side by side do not collide.
        // The real number is known only after Listen, so the route is asked after it.
        if (!endpoint->Listen(QHostAddress::LocalHost, 0)) {
            result.failure = "cannot listen";
            return result;
        }
        hostPort = game.route(endpoint->Port());
        QObject::connect(endpoint.get(), &Net::HostEndpoint::Joined, &hostSession,
                         &Net::HostSession::Adopt);
        QObject::connect(endpoint.get(), &Net::HostEndpoint::Locked, [&] { fail("locked"); });
    }

    // The guest's end.
    std::unique_ptr<Net::GuestConnector> direct;
    std::unique_ptr<Net::RelayGuestConnector> relayed;
    // One function hides which connector is in use. It captures by reference, so the connector and
    // the port must live as long as the guest's session can call it.
    std::function<void(int)> attempt;
    if (game.relay) {
        relayed =
            std::make_unique<Net::RelayGuestConnector>(game.relayCode, game.relayKeys, game.times);
        attempt = [&](int has) {
            relayed->Connect(QStringLiteral("127.0.0.1"), game.guestBroker, has);
        };
    } else {
        direct = std::make_unique<Net::GuestConnector>(identity.Code(), game.times);
        attempt = [&](int has) { direct->Connect(QStringLiteral("127.0.0.1"), hostPort, has); };
    }
    // The host's settings are ignored when the table is asked for: both ends play on the one read
    // above.
    Net::GuestSession guestSession(
        guestSeat, attempt, [&](const RecordSettings&) { return table; }, game.reconnect);
    if (direct) {
        QObject::connect(direct.get(), &Net::GuestConnector::Joined, &guestSession,
                         &Net::GuestSession::Adopt);
        QObject::connect(direct.get(), &Net::GuestConnector::Failed, &guestSession,
                         &Net::GuestSession::AttemptFailed);
    } else {
        QObject::connect(relayed.get(), &Net::RelayGuestConnector::Joined, &guestSession,
                         &Net::GuestSession::Adopt);
        QObject::connect(relayed.get(), &Net::RelayGuestConnector::Failed, &guestSession,
                         &Net::GuestSession::AttemptFailed);
    }
    NetworkComputer guestPlayer(guestComputer);
    guestPlayer.Serve(guestSession);
    // The time the link went down, or -1 while no loss is being timed. A loss at 1200 ms, reported
    // again at 1500 and mended at 2000, counts as 800 ms, because only the first report sets the
    // time. A first join with no loss before it adds to joins but not to rejoinMs.
    qint64 downAt = -1;
    QObject::connect(&guestSession, &Net::GuestSession::LinkChanged, [&](bool up, const QString&) {
        if (up) {
            ++result.joins;
            if (downAt >= 0) result.rejoinMs.push_back(clock.elapsed() - downAt);
            downAt = -1;
        } else if (downAt < 0) {
            downAt = clock.elapsed();
        }
    });
    QObject::connect(&guestSession, &Net::GuestSession::Failed,
                     [&](const QString& why) { fail("guest failed: " + why.toStdString()); });
    QObject::connect(&guestSession, &Net::GuestSession::Finished, [&](const GameRecord& record) {
        result.guest = record;
        guestDone = true;
        check();
    });

    QTimer limit;
    // The limit counts from here, while elapsedMs also covers the setting up above.
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] { fail("the game took too long"); });
    limit.start(game.limitMs);
    if (game.relay) {
        // The guest opens its session once the host listens on the broker.
        QObject::connect(relayHost.get(), &Net::RelayHost::Ready, &guestSession,
                         &Net::GuestSession::Start, Qt::SingleShotConnection);
    } else {
        guestSession.Start();
    }
    // Stays -1 when the game never starts, and playMs is then left at 0.
    qint64 startedAt = -1;
    QObject::connect(&hostSession, &Net::HostSession::Started,
                     [&] { startedAt = clock.elapsed(); });
    loop.exec();
    if (startedAt >= 0) result.playMs = clock.elapsed() - startedAt;
    // No match exists if the guest never got in; the host's record then stays empty.
    if (hostSession.Game() != nullptr) result.host = hostSession.Game()->Record();
    result.elapsedMs = clock.elapsed();
    // After a failure or the time limit a worker may still be thinking. Both seats are told to
    // stop before the first NetworkComputer destructor waits for its thread.
    hostComputer.Stop();
    guestComputer.Stop();
    return result;
}

}  // namespace Play
