// Whole network games between two computers in one process: directly, over a proxy that drops,
// delays, duplicates and cuts, and through a relay. Both ends must finish with the same record,
// which replays to the same game, with no turn lost or counted twice.

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "core/BoardTableFile.h"
#include "dictionary/Dictionary.h"
#include "game/Match.h"
#include "network/Broker.h"
#include "play/LocalNetworkGame.h"
#include "settings/TextTable.h"
#include "support/FaultProxy.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix;

// Short, so that a link broken by a dropped chunk is found dead quickly.
constexpr Net::LinkTimes kTimes{150, 1500, 3000};
constexpr Net::Reconnect kReconnect{50, 400, 200};

class NetworkGame : public ::testing::Test {
protected:
    NetworkGame() {
        for (const char* name : {"Classic.tbl", "english.dic"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                       folder_.Path() / name);
        }
    }

    Play::LocalGame Game(std::uint32_t seed) const {
        Play::LocalGame game;
        game.folder = folder_.Folder();
        game.seed = seed;
        game.times = kTimes;
        game.reconnect = kReconnect;
        return game;
    }

    // The record as the host's rules replay it: every turn checked again.
    void ExpectSound(const Play::LocalResult& result) const {
        ASSERT_EQ(result.failure, "");
        EXPECT_TRUE(result.host.finished);
        EXPECT_EQ(result.guest, result.host) << "the guest's record differs from the host's";
        Dictionary dictionary;
        dictionary.Load(folder_.File("english.dic"), LetterSet::English());
        const TextTable texts("english");
        const Match replayed = Match::Rebuild(
            result.host, ReadBoardTable(folder_.File("Classic.tbl")), dictionary, texts);
        EXPECT_EQ(replayed.Record().turns, result.host.turns);
        EXPECT_TRUE(replayed.Over());
    }

    TestSupport::TempDir folder_;
};

TEST_F(NetworkGame, BothEndsFinishWithTheSameRecord) {
    const Play::LocalResult result = Play::PlayLocalGame(Game(11));
    ExpectSound(result);
    EXPECT_EQ(result.joins, 1);
}

TEST_F(NetworkGame, SpoiledTrafficLosesNoTurn) {
    struct Case {
        const char* fault;
        TestSupport::Faults faults;
    };
    // Dropped or repeated bytes break TLS: the link closes and the guest joins again.
    const Case cases[] = {
        {"delay", {0, 0.3, 0, 0, 30, 1, 0}},
        {"drop", {0.02, 0, 0, 0, 30, 2, 40}},
        {"duplicate", {0, 0, 0.02, 0, 30, 3, 40}},
        {"cut", {0, 0, 0, 0.02, 30, 4, 40}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TestSupport::FaultProxy> proxy;
        Play::LocalGame game = Game(20 + c.faults.seed);
        game.route = [&](quint16 port) {
            proxy =
                std::make_unique<TestSupport::FaultProxy>(QHostAddress::LocalHost, port, c.faults);
            EXPECT_TRUE(proxy->Listen());
            return proxy->Port();
        };
        const Play::LocalResult result = Play::PlayLocalGame(game);
        SCOPED_TRACE(c.fault);
        ExpectSound(result);
        if (c.faults.certain > 0) {
            EXPECT_GT(proxy->Spoiled(), 0);
            EXPECT_GT(result.joins, 1) << "spoiled bytes end the link";
        }
    }
}

TEST_F(NetworkGame, TheGuestComesBackAfterACutAndTheGameGoesOn) {
    std::unique_ptr<TestSupport::FaultProxy> proxy;
    Play::LocalGame game = Game(31);
    game.route = [&](quint16 port) {
        proxy = std::make_unique<TestSupport::FaultProxy>(QHostAddress::LocalHost, port,
                                                          TestSupport::Faults{});
        EXPECT_TRUE(proxy->Listen());
        return proxy->Port();
    };
    game.afterTurn = [&](int turns) {
        if (turns == 3 || turns == 8) proxy->CutAll();
    };
    const Play::LocalResult result = Play::PlayLocalGame(game);
    ExpectSound(result);
    EXPECT_GE(result.joins, 3);
    EXPECT_EQ(result.rejoinMs.size(), static_cast<std::size_t>(result.joins - 1));
}

TEST_F(NetworkGame, ThroughARelayWithItsLinksCut) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    NetworkTests::Broker broker;
    ASSERT_TRUE(broker.Ready());
    // The guest reaches the broker through a proxy that cuts now and then.
    TestSupport::FaultProxy proxy(QHostAddress::LocalHost, broker.Port(), {0, 0.2, 0, 0.01, 20, 5});
    ASSERT_TRUE(proxy.Listen());
    Play::LocalGame game = Game(41);
    game.relay = true;
    game.relayCode = {0x0abcdef01234567ULL, 0x0123456789ULL};
    game.relayKeys = Net::DeriveRelayKeys(game.relayCode, Net::StretchCost::Quick);
    game.hostBroker = broker.Port();
    game.guestBroker = proxy.Port();
    const Play::LocalResult result = Play::PlayLocalGame(game);
    ExpectSound(result);
}

}  // namespace
