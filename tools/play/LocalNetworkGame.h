#pragma once
// One whole network game between two computers in this process, the host's program and the
// guest's each with its own session, dictionary and computer seat, over TLS on the loopback
// address or through a relay: what the network tests and the network benchmark play. The route
// puts something between the two (a proxy that spoils the traffic) or nothing.

#include <QElapsedTimer>
#include <functional>
#include <string>
#include <vector>

#include "game/GameRecord.h"
#include "network/GuestSession.h"
#include "network/Link.h"
#include "network/RelayCrypto.h"

namespace Play {

struct LocalGame {
    std::string folder;  // with the table, the dictionary and its leaves; ending with "/"
    std::string table = "Classic.tbl";
    std::string language = "english";
    int levels[2] = {1, 1};
    std::uint32_t seed = 1;
    int bag = 0;
    int hand = 7;
    int guestSeat = 2;
    // Direct: the port the guest connects to, given the host's (the host's own, or a proxy's).
    std::function<quint16(quint16 hostPort)> route = [](quint16 port) { return port; };
    // Through the relay: the broker's port for each side (a proxy's, or the broker's own).
    bool relay = false;
    quint16 hostBroker = 0;
    quint16 guestBroker = 0;
    Tessarix::Net::PairingCode relayCode;
    Tessarix::Net::RelayKeys relayKeys;
    Tessarix::Net::LinkTimes times;
    Tessarix::Net::Reconnect reconnect;
    int limitMs = 120000;  // the whole game
    // After each turn the host's program has played, with the number of turns.
    std::function<void(int turns)> afterTurn;
};

struct LocalResult {
    std::string failure;  // empty when both ends finished
    Tessarix::GameRecord host;
    Tessarix::GameRecord guest;
    int joins = 0;                 // the guest's links that came up
    std::vector<qint64> rejoinMs;  // from a link down to the next one up, at the guest
    qint64 elapsedMs = 0;          // the whole game, the setting up of both ends included
    qint64 playMs = 0;             // from the game's start at the host to both ends done
};

LocalResult PlayLocalGame(const LocalGame& game);

}  // namespace Play
