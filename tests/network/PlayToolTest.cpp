// tessarix-play's network seats as two programs: the host prints its code and the address it
// got first, the guest joins with them, and both print the same result and write the same
// record, directly and through a relay.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "network/Broker.h"
#include "support/TempDir.h"

namespace {

// Runs the play program as two processes, host and guest, and compares what they print and what
// they write. PlayBoth reads the code and the address from the host's first two lines, lets the
// test turn them into the guest's arguments, starts the guest, waits for both to end and compares
// the remaining output and the records. The guest cannot be started earlier, as its arguments come
// from the host's output. Both programs use the fixture's one folder, so their records need
// different names.
constexpr int kWait = 120000;

class PlayTool : public ::testing::Test {
protected:
    // The programs work on copies, so the records are written beside them in the temporary folder
    // and not in the source tree. copy_file throws when a file is missing, which fails the test
    // before a program starts.
    PlayTool() {
        for (const char* name : {"Classic.tbl", "english.dic"}) {
            std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / name,
                                       folder_.Path() / name);
        }
    }

    // What both programs must agree on is fixed here: table, language and bag. The seats mirror
    // each other: the one that is computer for the host is remote for the guest, and the other way
    // round.
    QStringList Common(const char* seats, const char* record) const {
        return {QStringLiteral("--folder"),   QString::fromStdString(folder_.Folder()),
                QStringLiteral("--table"),    QStringLiteral("Classic.tbl"),
                QStringLiteral("--language"), QStringLiteral("english"),
                QStringLiteral("--bag"),      QStringLiteral("0"),
                QStringLiteral("--seats"),    QLatin1String(seats),
                QStringLiteral("--record"),   QString::fromStdString(folder_.File(record))};
    }

    // Plays one game; `host` and `guest` are the network arguments of each.
    void PlayBoth(
        const QStringList& host,
        const std::function<QStringList(const QString& code, const QString& where)>& guest,
        const QRegularExpression& second) {
        QProcess hostProgram;
        // Only the host is given a seed; the guest's arguments hold none.
        hostProgram.start(QStringLiteral(TESSARIX_PLAY),
                          Common("computer:1,remote", "host.rec") + host +
                              QStringList{QStringLiteral("--seed"), QStringLiteral("3")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // A host that ends early also ends the wait; the empty line then fails the match
                // below at once, not after two minutes.
                return hostProgram.canReadLine() || hostProgram.state() == QProcess::NotRunning;
            },
            kWait));
        const QString codeLine = QString::fromUtf8(hostProgram.readLine()).trimmed();
        ASSERT_TRUE(QTest::qWaitFor([&] { return hostProgram.canReadLine(); }, kWait));
        const QString whereLine = QString::fromUtf8(hostProgram.readLine()).trimmed();
        const QRegularExpressionMatch code =
            QRegularExpression(QStringLiteral("^code ([2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{4}){4})$"))
                .match(codeLine);
        ASSERT_TRUE(code.hasMatch()) << codeLine.toStdString();
        // The caller's pattern needs a group of its own, since capture 1 is handed to the guest as
        // the address.
        const QRegularExpressionMatch where = second.match(whereLine);
        ASSERT_TRUE(where.hasMatch()) << whereLine.toStdString();

        QProcess guestProgram;
        guestProgram.start(
            QStringLiteral(TESSARIX_PLAY),
            Common("remote,computer:2", "guest.rec") + guest(code.captured(1), where.captured(1)));
        ASSERT_TRUE(guestProgram.waitForFinished(kWait));
        ASSERT_TRUE(hostProgram.waitForFinished(kWait));
        EXPECT_EQ(guestProgram.exitCode(), 0) << guestProgram.readAllStandardError().toStdString();
        EXPECT_EQ(hostProgram.exitCode(), 0) << hostProgram.readAllStandardError().toStdString();
        // The two lines read earlier are already gone from the buffer, so what is left can be
        // compared with the guest's whole output.
        const QString hostResult = QString::fromUtf8(hostProgram.readAllStandardOutput());
        EXPECT_EQ(QString::fromUtf8(guestProgram.readAllStandardOutput()), hostResult);
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^game 1 \\d+ \\d+ \\d+\\nwins [01] [01] draws [01]\\n$"))
                        .match(hostResult)
                        .hasMatch())
            << hostResult.toStdString();
        EXPECT_EQ(folder_.Read("guest.rec"), folder_.Read("host.rec"));
        // Equal records are not enough: two that broke off at the same turn would be equal too.
        EXPECT_NE(folder_.Read("host.rec").find("finished"), std::string::npos);
    }

    TestSupport::TempDir folder_;
};

TEST_F(PlayTool, DirectlyWithTheCodeAndThePortPrintedFirst) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    // The host is asked for port 0 and must print the port it really got, so the pattern takes no
    // number that starts with 0.
    PlayBoth(
        {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")},
        [](const QString& code, const QString& where) {
            return QStringList{QStringLiteral("--connect"), where, QStringLiteral("--code"), code};
        },
        QRegularExpression(QStringLiteral("^listening (127\\.0\\.0\\.1:[1-9]\\d*)$")));
}

TEST_F(PlayTool, ThroughARelay) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    NetworkTests::Broker broker;
    ASSERT_TRUE(broker.Ready());
    const QString relay = QStringLiteral("127.0.0.1:%1").arg(broker.Port());
    // The printed address is matched but not used by the guest, which is given the broker's
    // address directly, just as the host is.
    PlayBoth(
        {QStringLiteral("--relay"), relay},
        [&](const QString& code, const QString&) {
            return QStringList{QStringLiteral("--relay"), relay, QStringLiteral("--code"), code};
        },
        QRegularExpression(QStringLiteral("^relaying (127\\.0\\.0\\.1:\\d+)$")));
}

TEST_F(PlayTool, ACodeThatIsNoCodeIsRefusedBeforeAnyConnection) {
    TESSARIX_SKIP_WITHOUT_PROGRAMS();
    QProcess guestProgram;
    // The 0 is not in the code's alphabet, and the message expected below is about that character.
    // An attempt to reach the address would give a different complaint.
    guestProgram.start(QStringLiteral(TESSARIX_PLAY),
                       Common("remote,computer:2", "guest.rec") +
                           QStringList{QStringLiteral("--connect"), QStringLiteral("127.0.0.1:1"),
                                       QStringLiteral("--code"), QStringLiteral("ABCD-0000")});
    ASSERT_TRUE(guestProgram.waitForFinished(kWait));
    EXPECT_EQ(guestProgram.exitCode(), 2);
    EXPECT_TRUE(guestProgram.readAllStandardError().contains("the code holds a character"));
}

}  // namespace
