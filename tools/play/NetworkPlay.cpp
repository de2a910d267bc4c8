/*
 * Plays one side of a network game from the command line, as host or as guest, with a computer in
 * the seat. RunNetwork checks the files, then picks Host or Guest by whether a code was given.
 * Each of them loads the dictionary and settings through Files, builds a session, connects its
 * signals, and only then blocks in the application's event loop. The handlers end that loop with
 * an exit status, and a failure is remembered as text and thrown after the loop. RunNetwork
 * catches the exceptions, prints them and turns them into the exit status.
 */
#include "play/NetworkPlay.h"

#include <openssl/rand.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QTimer>
#include <iostream>

#include "SharedData.h"
#include "ai/OffensiveWords.h"
#include "core/BoardTableFile.h"
#include "core/Clock.h"
#include "core/Cp1251.h"
#include "core/FileReplace.h"
#include "dictionary/Dictionary.h"
#include "dictionary/UserWords.h"
#include "game/ComputerSeat.h"
#include "game/RecordFile.h"
#include "network/GuestConnector.h"
#include "network/HostEndpoint.h"
#include "network/NetworkErrors.h"
#include "network/RelayGuestConnector.h"
#include "network/RelayHost.h"
#include "play/HeadlessScreen.h"
#include "play/NetworkSeats.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"

namespace Play {
namespace {

using namespace Tessarix;

// Both values serve twice: as the status that ends the event loop and as the program's exit
// status.
constexpr int kDone = 0;
constexpr int kRefused = 2;
// The host waits this long for a guest, and for a guest that went away to come back.
constexpr int kLongestWaitMs = 60 * 60 * 1000;
// After the end, for the guest to confirm that it has the record.
constexpr int kGoodbyeMs = 30 * 1000;

// Carries a finished message up to RunNetwork, which prints it as it is, without the conversion
// from code page 1251 that the library's Exception needs.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything a computer seat of either end needs, for the language the game is played in.
struct Files {
    Settings settings;
    Dictionary dictionary;
    std::shared_ptr<const OffensiveWords> avoided;
    TextTable texts{"english"};
    HeadlessScreen screen;

    // The order matters: the language and table become current only when the pending settings are
    // applied, and the dictionary's path and letters are read from the settings after that. The
    // user's words are added to a dictionary that is already loaded.
    Files(const Arguments& arguments, const std::string& language)
        : settings(InstallRegistry{true, arguments.folder}) {
        GameSettings s = settings.Pending();
        s.language = LanguageSetting::Read(language);
        s.table = arguments.table;
        // An option left out of the command line keeps the value the settings already have.
        if (arguments.avoidOffensive) s.avoidOffensiveWords = *arguments.avoidOffensive;
        settings.SetPending(s);
        settings.ApplyPendingSettings();
        dictionary.Load(settings.DictionaryPath(), settings.Letters());
        LoadUserWords(dictionary, settings.UserWordsPath());
        // Stays null when offensive words are not avoided, and the seats are given that null
        // pointer.
        if (settings.AvoidOffensiveWords()) avoided = OffensiveWords::Beside(dictionary.Path());
    }
};

// The scores are the running totals of the last turn, or 0 and 0 for a game without turns. Totals
// of 312 and 287 after 41 turns print "game 1 312 287 41" and "wins 1 0 draws 0"; the comparisons
// print as 1 or 0.
void PrintResult(const GameRecord& record) {
    const int turns = static_cast<int>(record.turns.size());
    const int a = turns > 0 ? record.turns.back().totals[0] : 0;
    const int b = turns > 0 ? record.turns.back().totals[1] : 0;
    std::cout << "game 1 " << a << ' ' << b << ' ' << turns << std::endl;
    std::cout << "wins " << (a > b) << ' ' << (b > a) << " draws " << (a == b) << std::endl;
}

void WriteRecord(const Arguments& arguments, const GameRecord& record) {
    std::error_code error;
    // An empty path means that no record was asked for, and nothing is written.
    if (!arguments.record.empty() &&
        !ReplaceFileContents(arguments.record, FormatRecord(record), error)) {
        throw NetworkError(arguments.record + ": cannot be written: " + error.message());
    }
}

ComputerSeatOptions SeatOptions(int level, std::uint32_t seed,
                                std::shared_ptr<const OffensiveWords> avoided) {
    ComputerSeatOptions options;
    options.level = level;
    // The seed is returned in place of the time, so a given seed makes this input repeatable.
    options.exchangeClock = [seed] { return seed; };
    options.avoided = std::move(avoided);
    return options;
}

// A relay's code has no certificate to pin: all of its 100 bits are random.
Net::PairingCode RandomCode() {
    unsigned char bytes[16];
    // RAND_bytes returns 1 only on success. Going on after anything else would build the code from
    // bytes that are not random.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw NetworkError("no random bytes for the code");
    // The first eight bytes make the pin and the last eight the secret, high byte first. Each is
    // then shifted down to its width: one of 40 bits, for example, would be shifted by 24 and keep
    // the top 40. The widths must lie between 1 and 64, as a shift by 64 is undefined.
    std::uint64_t pin = 0;
    std::uint64_t secret = 0;
    for (int i = 0; i < 8; ++i)
        pin = (pin << 8) | bytes[i];
    for (int i = 8; i < 16; ++i)
        secret = (secret << 8) | bytes[i];
    return {pin >> (64 - Net::kPinBits), secret >> (64 - Net::kSecretBits)};
}

int Host(const Arguments& arguments, QCoreApplication& application) {
    // On this side the remote seat is the guest's, and 3 minus it is our own: remote 2 leaves seat
    // 1, named "A". Levels and names go by seat, not by who hosts.
    const int guestSeat = arguments.remote;
    const int ownSeat = 3 - guestSeat;
    const std::uint32_t seed = arguments.seed ? *arguments.seed : SystemSeconds();
    Files files(arguments, arguments.language);
    const BoardGrid table = ReadBoardTable(files.settings.TablePath());
    RecordSettings recorded;
    recorded.language = arguments.language;
    recorded.table = arguments.table;
    recorded.bag = arguments.bag;
    recorded.hand = arguments.hand;
    // Only our own seat is filled in here. The guest's is set when the match is made, from what
    // the guest sends.
    recorded.seats[ownSeat - 1] = {SeatKind::Computer, arguments.levels[ownSeat - 1],
                                   ownSeat == 1 ? "A" : "B"};

    // The match is made only when the session has a guest's seat to pass in. The callbacks refer
    // to locals of this function, so those must stay declared before the session.
    Net::HostSession host(
        guestSeat, {[&](const RecordSeat& guest) {
                        RecordSettings settings = recorded;
                        settings.seats[guestSeat - 1] = guest;
                        return Match(settings, seed, table, files.dictionary, files.texts);
                    },
                    [&](const GameRecord& record, int turn) {
                        return Match::Rebuild(record, table, files.dictionary, files.texts, turn);
                    }});
    ComputerSeat seat(recorded.seats[ownSeat - 1].name, files.dictionary, recorded, files.texts,
                      files.screen,
                      SeatOptions(arguments.levels[ownSeat - 1], seed, files.avoided));
    NetworkComputer computer(seat);
    computer.Serve(host);

    // Starts as refused, and only the event loop's own result can replace it.
    int status = kRefused;
    std::string failure;
    // Throwing from a signal handler is not an option in Qt, so the reason is stored, the loop is
    // ended, and the exception is thrown below once exec has returned.
    const auto fail = [&](const std::string& reason) {
        failure = reason;
        application.exit(kRefused);
    };
    QObject::connect(&computer, &NetworkComputer::Refused, [&](const QString& text) {
        fail("the computer's move was refused: " + text.toStdString());
    });
    // One single-shot timer serves both waits; starting it again replaces the time that was left.
    // Whether the match is over when it fires tells which wait ran out.
    QTimer wait;
    wait.setSingleShot(true);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        if (host.Game() != nullptr && host.Game()->Over()) {
            application.exit(kDone);  // the guest did not confirm; the game is over all the same
        } else {
            fail("no guest for an hour");
        }
    });
    wait.start(kLongestWaitMs);
    QObject::connect(&host, &Net::HostSession::LinkChanged, [&](bool up, const QString& reason) {
        if (!up) std::cerr << "tessarix-play: the link is down: " << reason.toStdString() << '\n';
        // Once the game is over the short wait must run its course, so a link change no longer
        // sets the timer back to the long one.
        if (host.Game() == nullptr || !host.Game()->Over()) wait.start(kLongestWaitMs);
    });
    QObject::connect(&host, &Net::HostSession::TurnPlayed, [&](const TurnOutcome& outcome) {
        // Replaces the long wait with 30 seconds. If the guest confirms sooner, Finished ends the
        // loop first.
        if (outcome.over) wait.start(kGoodbyeMs);
    });
    QObject::connect(&host, &Net::HostSession::Finished, [&] { application.exit(kDone); });

    const Net::LinkTimes times;
    std::unique_ptr<Net::HostEndpoint> endpoint;
    std::unique_ptr<Net::RelayHost> relay;
    // Exactly one of the two is created: an address to listen on wins, and otherwise the relay is
    // used.
    if (!arguments.listen.empty()) {
        std::string address;
        int port = 0;
        SplitAddress(arguments.listen, address, port);
        // QHostAddress reads literal addresses and looks up no names, so a host name gives a null
        // address and is turned down here.
        const QHostAddress listenOn(QString::fromStdString(address));
        if (listenOn.isNull()) throw NetworkError("\"" + address + "\" is no IP address");
        const Net::HostIdentity identity = Net::MakeHostIdentity(QDateTime::currentDateTimeUtc());
        endpoint = std::make_unique<Net::HostEndpoint>(identity, times);
        if (!endpoint->Listen(listenOn, static_cast<quint16>(port))) {
            throw NetworkError("cannot listen on " + arguments.listen + ": " +
                               endpoint->Error().toStdString());
        }
        QObject::connect(endpoint.get(), &Net::HostEndpoint::Joined, &host,
                         &Net::HostSession::Adopt);
        QObject::connect(endpoint.get(), &Net::HostEndpoint::Locked,
                         [&] { fail("too many wrong codes: host again with a new code"); });
        // The port is asked from the endpoint, which matters when 0 was given and the system chose
        // one. An IPv6 address is put in brackets to keep its colons apart from the port's, as in
        // "[::1]:5000". std::endl flushes, so whoever reads the output has the code before the
        // loop starts to wait.
        std::cout << "code " << Net::FormatCode(identity.Code()) << '\n'
                  << "listening "
                  << (listenOn.protocol() == QAbstractSocket::IPv6Protocol ? "[" + address + "]"
                                                                           : address)
                  << ':' << endpoint->Port() << std::endl;
    } else {
        std::string broker;
        int port = 0;
        SplitAddress(arguments.relay, broker, port);
        const Net::PairingCode code = RandomCode();
        relay = std::make_unique<Net::RelayHost>(code, Net::DeriveRelayKeys(code), times);
        QObject::connect(relay.get(), &Net::RelayHost::Joined, &host, &Net::HostSession::Adopt);
        QObject::connect(relay.get(), &Net::RelayHost::Failed,
                         [&](const QString& reason) { fail(reason.toStdString()); });
        QObject::connect(relay.get(), &Net::RelayHost::Locked,
                         [&] { fail("too many wrong codes: host again with a new code"); });
        std::cout << "code " << Net::FormatCode(code) << '\n'
                  << "relaying " << arguments.relay << std::endl;
        // Started last, when the handlers are connected and the code is printed, so that no early
        // failure goes unheard.
        relay->Start(QString::fromStdString(broker), static_cast<quint16>(port));
    }
    status = application.exec();
    // The match is checked besides the status, because the result and the record below are taken
    // from it.
    if (status != kDone || host.Game() == nullptr || !host.Game()->Over()) {
        throw NetworkError(failure.empty() ? "the game did not end" : failure);
    }
    PrintResult(host.Game()->Record());
    WriteRecord(arguments, host.Game()->Record());
    return kDone;
}

int Guest(const Arguments& arguments, QCoreApplication& application) {
    // On this side the remote seat is the host's, so the same sum gives the guest's own seat.
    const int ownSeat = 3 - arguments.remote;
    const Net::PairingCode code = Net::ParseCode(arguments.code);
    const std::uint32_t seed = arguments.seed ? *arguments.seed : SystemSeconds();
    Files files(arguments, arguments.language);
    const RecordSeat me{SeatKind::Computer, arguments.levels[ownSeat - 1],
                        ownSeat == 1 ? "A" : "B"};
    const Net::LinkTimes times;

    std::string address;
    int port = 0;
    SplitAddress(arguments.relay.empty() ? arguments.connect : arguments.relay, address, port);
    std::unique_ptr<Net::GuestConnector> direct;
    std::unique_ptr<Net::RelayGuestConnector> relayed;
    // The session is given one function for either way of connecting. It refers to the address,
    // the port and the connector, which are declared before the session and so outlive it.
    std::function<void(int)> attempt;
    if (arguments.relay.empty()) {
        direct = std::make_unique<Net::GuestConnector>(code, times);
        attempt = [&](int has) {
            direct->Connect(QString::fromStdString(address), static_cast<quint16>(port), has);
        };
    } else {
        relayed =
            std::make_unique<Net::RelayGuestConnector>(code, Net::DeriveRelayKeys(code), times);
        attempt = [&](int has) {
            relayed->Connect(QString::fromStdString(address), static_cast<quint16>(port), has);
        };
    }
    Net::GuestSession guest(
        me, attempt,
        [&](const RecordSettings& settings) {
            // The dictionary was already loaded for the language on our own command line, so a
            // host that plays another language or table must be turned down before play. The
            // message names both sides' choices.
            if (settings.language != arguments.language || settings.table != arguments.table) {
                throw ENetwork("the host plays " + settings.language + " on " + settings.table +
                               ", not " + arguments.language + " on " + arguments.table);
            }
            return ReadBoardTable(arguments.folder + settings.table);
        },
        {});
    if (direct) {
        QObject::connect(direct.get(), &Net::GuestConnector::Joined, &guest,
                         &Net::GuestSession::Adopt);
        QObject::connect(direct.get(), &Net::GuestConnector::Failed, &guest,
                         &Net::GuestSession::AttemptFailed);
    } else {
        QObject::connect(relayed.get(), &Net::RelayGuestConnector::Joined, &guest,
                         &Net::GuestSession::Adopt);
        QObject::connect(relayed.get(), &Net::RelayGuestConnector::Failed, &guest,
                         &Net::GuestSession::AttemptFailed);
    }

    // Created only when the game starts, because the seat needs the host's settings. The order of
    // the two matters: the computer is destroyed first, and its destructor still uses the seat.
    std::unique_ptr<ComputerSeat> seat;
    std::unique_ptr<NetworkComputer> computer;
    std::string failure;
    GameRecord record;
    const auto fail = [&](const std::string& reason) {
        failure = reason;
        application.exit(kRefused);
    };
    QObject::connect(&guest, &Net::GuestSession::Started, [&] {
        const Net::GuestStart& start = guest.Game()->Start();
        // The level and the name were chosen for our own seat number, so being put in the other
        // seat ends the program instead of playing on with the wrong ones.
        if (start.seat != ownSeat) {
            fail("the host seats this program at seat " + std::to_string(start.seat));
            return;
        }
        seat = std::make_unique<ComputerSeat>(me.name, files.dictionary, start.settings,
                                              files.texts, files.screen,
                                              SeatOptions(me.level, seed, files.avoided));
        computer = std::make_unique<NetworkComputer>(*seat);
        // Only reported, unlike at the host: NetworkComputer answers a refusal by sending a pass,
        // and the game goes on.
        QObject::connect(computer.get(), &NetworkComputer::Refused, [&](const QString& text) {
            std::cerr << "tessarix-play: the host refused a move: " << text.toStdString() << '\n';
        });
        computer->Serve(guest);
    });
    QObject::connect(&guest, &Net::GuestSession::LinkChanged, [&](bool up, const QString& reason) {
        if (!up) std::cerr << "tessarix-play: the link is down: " << reason.toStdString() << '\n';
    });
    QObject::connect(&guest, &Net::GuestSession::Failed,
                     [&](const QString& reason) { fail(reason.toStdString()); });
    QObject::connect(&guest, &Net::GuestSession::Finished, [&](const GameRecord& final) {
        // Copied, because the record is used only after the loop has ended.
        record = final;
        application.exit(kDone);
    });
    guest.Start();
    const int status = application.exec();
    // Stops the seat and waits for a worker that is still thinking, before the result is printed
    // or an exception leaves the function. The pointer may be null if the game never started.
    computer.reset();
    if (status != kDone) throw NetworkError(failure.empty() ? "the game did not end" : failure);
    PrintResult(record);
    WriteRecord(arguments, record);
    return kDone;
}

}  // namespace

int RunNetwork(const Arguments& arguments) {
    // QCoreApplication keeps references to argc and argv, so both are declared before it and live
    // longer. The list ends with a null pointer, as main's does.
    int argc = 1;
    char name[] = "tessarix-play";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    try {
        // The table itself is dropped; reading it here makes a missing or bad file fail at once,
        // before any guest is invited.
        ReadBoardTable(arguments.folder + arguments.table);
        std::error_code error;
        // Tested before the game, so that a path that cannot be written is not found out only when
        // a long game is over.
        if (!arguments.record.empty() && !CanReplaceFile(arguments.record, error)) {
            throw NetworkError(arguments.record + ": cannot be written: " + error.message());
        }
        CacheWordIndexForFolder(arguments.folder);
        // A guest must give the code the host printed, so having no code means that this program
        // hosts.
        return arguments.code.empty() ? Host(arguments, application)
                                      : Guest(arguments, application);
    } catch (const NetworkError& error) {
        std::cerr << "tessarix-play: " << error.what() << '\n';
    } catch (const ArgumentError& error) {
        std::cerr << "tessarix-play: " << error.what() << '\n';
    } catch (const Exception& error) {
        // The library's messages are in code page 1251 and are converted to UTF-8 for the output.
        std::cerr << "tessarix-play: " << Cp1251ToUtf8(error.Message()) << '\n';
    }
    return kRefused;
}

}  // namespace Play
