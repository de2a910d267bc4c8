// Many copies of the program started in the same instant: exactly one stays. Each copy is a
// process of its own running the program's single-instance claim (SingleInstanceProbe.cpp).

#include <gtest/gtest.h>

#include <QProcess>

#include <fstream>
#include <memory>
#include <vector>

#include "support/TempDir.h"

namespace Tessarix {
namespace {

constexpr int kCopies = 12;
constexpr int kRounds = 5;
constexpr int kHangGuard = 60000;  // milliseconds; a guard against a hang, not a measure

// The thread checker's run-time cannot follow the clone() with which QProcess starts a copy
// while other threads run (it stops on an internal check); the race is between processes, which
// the plain and address-checked runs cover.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TESSARIX_UNDER_THREAD_CHECKER 1
#endif
#endif

bool Ended(QProcess& copy) {
    return copy.state() == QProcess::NotRunning || copy.waitForFinished(kHangGuard);
}

TEST(ManyCopiesTest, OfCopiesStartedTogetherExactlyOneStays) {
#ifdef TESSARIX_UNDER_THREAD_CHECKER
    GTEST_SKIP() << "processes started under the thread checker";
#endif
    for (int round = 0; round < kRounds; ++round) {
        TestSupport::TempDir dir;
        const QString socket = QString::fromStdString(dir.File("VelloraGame-Vellora-test"));
        const QString go = QString::fromStdString(dir.File("go"));
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < kCopies; ++i) {
            auto copy = std::make_unique<QProcess>();
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(SINGLE_INSTANCE_PROBE, {socket, go});
            copies.push_back(std::move(copy));
        }
        // All wait at the starting line, then are let go together.
        for (auto& copy : copies) {
            ASSERT_TRUE(copy->waitForStarted(kHangGuard));
            while (!copy->canReadLine())
                ASSERT_TRUE(copy->waitForReadyRead(kHangGuard));
            ASSERT_EQ(copy->readLine(), "ready\n");
        }
        std::ofstream(go.toStdString()) << "";

        int first = 0;
        int second = 0;
        QProcess* stays = nullptr;
        for (auto& copy : copies) {
            while (!copy->canReadLine())
                ASSERT_TRUE(copy->waitForReadyRead(kHangGuard));
            const QByteArray said = copy->readLine();
            if (said == "first\n") {
                ++first;
                stays = copy.get();
            } else if (said == "second\n") {
                ++second;
                ASSERT_TRUE(Ended(*copy));
                EXPECT_EQ(copy->exitCode(), 0);
            } else {
                ADD_FAILURE() << said.toStdString();
            }
        }
        EXPECT_EQ(first, 1) << "round " << round;
        EXPECT_EQ(second, kCopies - 1) << "round " << round;
        if (stays) {
            EXPECT_EQ(stays->state(), QProcess::Running);
        }

        for (auto& copy : copies) {
            copy->closeWriteChannel();
            ASSERT_TRUE(Ended(*copy));
        }
    }
}

}  // namespace
}  // namespace Tessarix
