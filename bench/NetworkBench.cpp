// tessarix-network-bench: whole computer-against-computer network games in this process, over
// the tests' fault proxy with random cuts and delays, directly (TLS on the loopback address)
// and through a mosquitto relay started here on the loopback address. For each game: both
// records must be equal and equal to the host's replay of its own record (no desynchronised
// game), and every turn must appear once (no lost turn). It prints those counts, the time per
// turn the network adds (against the same games played as a plain Match, same seeds), the time
// from a cut link to the guest's next link, and the relay's key stretching.
//
//   tessarix-network-bench [--games N] [--seed S] [--cut P] [--delay P] [--direct-only]
//                          [--relay-only]
//
// P is the chance per chunk of bytes, 0 to 1 (defaults: cut 0.01, delay 0.05).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "game/ComputerSeat.h"
#include "game/Match.h"
#include "play/HeadlessScreen.h"
#include "play/LocalNetworkGame.h"
#include "settings/TextTable.h"
#include "support/FaultProxy.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

struct Tally {
    int games = 0;
    int desynchronised = 0;
    int lostTurns = 0;
    int failed = 0;
    long long turns = 0;
    qint64 networkMs = 0;
    qint64 localMs = 0;
    std::vector<qint64> rejoins;
};

// The same game without a network: a Match and two computer seats; the time from the deal to
// the end, as the network game's is from its start at the host.
qint64 LocalGameMs(const Play::LocalGame& game, Dictionary& dictionary, const BoardGrid& table,
                   const TextTable& texts) {
    QElapsedTimer clock;
    clock.start();
    RecordSettings settings;
    settings.language = game.language;
    settings.table = game.table;
    settings.bag = game.bag;
    settings.hand = game.hand;
    settings.seats[0] = {SeatKind::Computer, game.levels[0], "Host"};
    settings.seats[1] = {SeatKind::Computer, game.levels[1], "Guest"};
    HeadlessScreen screen;
    ComputerSeatOptions options;
    options.exchangeClock = [seed = game.seed] { return seed; };
    options.level = game.levels[0];
    ComputerSeat first("Host", dictionary, settings, texts, screen, options);
    options.level = game.levels[1];
    ComputerSeat second("Guest", dictionary, settings, texts, screen, options);
    clock.restart();
    Match match(settings, game.seed, table, dictionary, texts);
    while (!match.Over()) {
        const int seat = match.Current();
        match.Play(seat, *(seat == 1 ? first : second).Move(match.Position(), seat));
    }
    return clock.elapsed();
}

double Median(std::vector<qint64> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return static_cast<double>(values[values.size() / 2]);
}

void Report(const char* way, const Tally& t) {
    const double added =
        t.turns > 0 ? static_cast<double>(t.networkMs - t.localMs) / static_cast<double>(t.turns)
                    : 0;
    std::printf("%s: %d games, %d desynchronised, %d lost turns, %d failed; %lld turns\n", way,
                t.games, t.desynchronised, t.lostTurns, t.failed, t.turns);
    std::printf("%s: network %.1f ms per turn, plain %.1f ms per turn, added %.1f ms per turn\n",
                way, static_cast<double>(t.networkMs) / static_cast<double>(std::max(1LL, t.turns)),
                static_cast<double>(t.localMs) / static_cast<double>(std::max(1LL, t.turns)),
                added);
    std::printf("%s: %zu reconnects, median %.0f ms, longest %lld ms\n", way, t.rejoins.size(),
                Median(t.rejoins),
                t.rejoins.empty() ? 0LL
                                  : static_cast<long long>(
                                        *std::max_element(t.rejoins.begin(), t.rejoins.end())));
    std::fflush(stdout);
}

// A mosquitto broker of this run's own on the loopback address.
struct Broker {
    TestSupport::TempDir folder;
    QProcess process;
    quint16 port = 0;
    bool Start() {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) return false;
        port = probe.serverPort();
        probe.close();
        folder.Write("mosquitto.conf",
                     "listener " + std::to_string(port) +
                         " 127.0.0.1\nallow_anonymous true\n"
                         "persistence false\nlog_dest none\nset_tcp_nodelay true\n");
        process.setProgram(QStandardPaths::findExecutable(
            QStringLiteral("mosquitto"),
            {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")}));
        process.setArguments(
            {QStringLiteral("-c"), QString::fromStdString(folder.File("mosquitto.conf"))});
        process.start();
        return process.waitForStarted(10000) &&
               QTest::qWaitFor(
                   [this] {
                       QTcpSocket socket;
                       socket.connectToHost(QHostAddress::LocalHost, port);
                       return socket.waitForConnected(200);
                   },
                   10000);
    }
    ~Broker() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int games = 1000;
    std::uint32_t seed = 1;
    double cut = 0.01;
    double delay = 0.05;
    bool direct = true;
    bool relay = true;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--games" && hasValue) {
            games = std::atoi(argv[++i]);
        } else if (option == "--seed" && hasValue) {
            seed = static_cast<std::uint32_t>(std::atol(argv[++i]));
        } else if (option == "--cut" && hasValue) {
            cut = std::atof(argv[++i]);
        } else if (option == "--delay" && hasValue) {
            delay = std::atof(argv[++i]);
        } else if (option == "--direct-only") {
            relay = false;
        } else if (option == "--relay-only") {
            direct = false;
        } else {
            std::fprintf(stderr,
                         "usage: tessarix-network-bench [--games N] [--seed S] [--cut P] "
                         "[--delay P] [--direct-only] [--relay-only]\n");
            return 2;
        }
    }

    const TestSupport::TempDir folder;
    for (const char* name : {"Classic.tbl", "english.dic"}) {
        std::filesystem::copy_file(std::filesystem::path(TESSARIX_DATA_DIR) / name,
                                   folder.Path() / name);
    }
    Dictionary dictionary;
    dictionary.Load(folder.File("english.dic"), LetterSet::English());
    const BoardGrid table = ReadBoardTable(folder.File("Classic.tbl"));
    const TextTable texts("english");

    // The relay's code and keys once for the run: stretching is a second or so per program,
    // measured here once rather than in every game.
    const Net::PairingCode code{0x0fedcba98765432ULL, 0x0123456789ULL};
    QElapsedTimer stretch;
    stretch.start();
    const Net::RelayKeys keys = Net::DeriveRelayKeys(code, Net::StretchCost::Slow);
    const qint64 stretchMs = stretch.elapsed();
    Broker broker;
    if (relay && !broker.Start()) {
        std::fprintf(stderr, "tessarix-network-bench: mosquitto could not be started\n");
        return 2;
    }

    for (const bool throughRelay : {false, true}) {
        if ((throughRelay && !relay) || (!throughRelay && !direct)) continue;
        Tally tally;
        const char* way = throughRelay ? "relay" : "direct";
        for (int n = 0; n < games; ++n) {
            const std::uint32_t gameSeed = seed + static_cast<std::uint32_t>(n);
            Play::LocalGame game;
            game.folder = folder.Folder();
            game.seed = gameSeed;
            game.levels[0] = 1 + static_cast<int>(gameSeed % 2);
            game.levels[1] = 2;
            game.times = {300, 2000, 4000};
            game.reconnect = {50, 1000, 100};
            const TestSupport::Faults faults{0, delay, 0, cut, 30, gameSeed, 0};
            std::unique_ptr<TestSupport::FaultProxy> proxy;
            if (throughRelay) {
                game.relay = true;
                game.relayCode = code;
                game.relayKeys = keys;
                game.hostBroker = broker.port;
                proxy = std::make_unique<TestSupport::FaultProxy>(QHostAddress::LocalHost,
                                                                  broker.port, faults);
                proxy->Listen();
                game.guestBroker = proxy->Port();
            } else {
                game.route = [&](quint16 port) {
                    proxy = std::make_unique<TestSupport::FaultProxy>(QHostAddress::LocalHost, port,
                                                                      faults);
                    proxy->Listen();
                    return proxy->Port();
                };
            }
            const Play::LocalResult result = Play::PlayLocalGame(game);
            ++tally.games;
            if (!result.failure.empty()) {
                ++tally.failed;
                std::fprintf(stderr, "%s game %d (seed %u): %s\n", way, n + 1, gameSeed,
                             result.failure.c_str());
                continue;
            }
            bool same = result.guest == result.host;
            int lost = 0;
            try {
                const Match replayed = Match::Rebuild(result.host, table, dictionary, texts);
                same = same && replayed.Record().turns == result.host.turns && replayed.Over();
            } catch (const Exception&) {
                same = false;
            }
            // Every turn once: the seats alternate and the totals follow the scores.
            int totals[2] = {0, 0};
            for (std::size_t i = 0; i < result.host.turns.size(); ++i) {
                const RecordTurn& turn = result.host.turns[i];
                if (turn.seat != 1 + static_cast<int>(i % 2)) ++lost;
                totals[turn.seat - 1] += turn.score;
                if (turn.totals[0] != totals[0] || turn.totals[1] != totals[1]) ++lost;
            }
            if (!same) ++tally.desynchronised;
            tally.lostTurns += lost;
            tally.turns += static_cast<long long>(result.host.turns.size());
            tally.networkMs += result.playMs;
            tally.localMs += LocalGameMs(game, dictionary, table, texts);
            tally.rejoins.insert(tally.rejoins.end(), result.rejoinMs.begin(),
                                 result.rejoinMs.end());
            if ((n + 1) % 100 == 0) Report(way, tally);
        }
        Report(way, tally);
    }
    if (relay)
        std::printf("relay: key stretching (Argon2id, moderate) %lld ms\n",
                    static_cast<long long>(stretchMs));
    return 0;
}
