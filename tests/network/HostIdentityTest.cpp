// The host's identity kept in the player's folder: private files, the same code within a day
// (so a guest can come back after a restart), a new one after that or when damaged.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>

#include "network/HostIdentity.h"
#include "support/TempDir.h"

namespace {

using namespace Tessarix::Net;

// Exercises the keeping of a host's identity in temporary folders, with the time passed in so that
// no test has to wait for a day to go by. A test takes one fixed time and calls KeptHostIdentity
// repeatedly on the same folder, so the files left by one call are all that the next one has to go
// on. MakeHostIdentity is checked separately, without a folder.
QString FolderOf(const TestSupport::TempDir& dir) {
    return QString::fromStdString(dir.Folder());
}

// The mask leaves only the nine permission bits, so the file type held in st_mode cannot spoil a
// comparison with 0600. If stat fails, the zeroed status gives mode 0 and the caller's comparison
// fails as well.
mode_t ModeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

TEST(HostIdentity, KeptPrivatelyAndReusedWithinADay) {
    const TestSupport::TempDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const HostIdentity first = KeptHostIdentity(FolderOf(dir), now);
    EXPECT_EQ(ModeOf(dir.File(kHostKeyFile)), 0600u);
    EXPECT_EQ(ModeOf(dir.File(kHostSecretFile)), 0600u);
    EXPECT_EQ(first.Fingerprint().size(), 32);

    const HostIdentity later = KeptHostIdentity(FolderOf(dir), now.addSecs(23 * 3600));
    EXPECT_EQ(later.Code(), first.Code());
    EXPECT_EQ(later.key.toPem(), first.key.toPem());

    const HostIdentity nextDay = KeptHostIdentity(FolderOf(dir), now.addSecs(25 * 3600));
    EXPECT_NE(nextDay.Code(), first.Code());
}

TEST(HostIdentity, DamagedFilesGiveANewIdentity) {
    const TestSupport::TempDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const HostIdentity first = KeptHostIdentity(FolderOf(dir), now);
    for (const char* file : {kHostKeyFile, kHostSecretFile}) {
        const std::string kept = dir.Read(file);
        dir.Write(file, kept.substr(0, kept.size() / 2));
        const HostIdentity again = KeptHostIdentity(FolderOf(dir), now);
        EXPECT_NE(again.Code(), first.Code()) << file;
        // The replacement has to be kept in its turn: a further call on the folder must find it
        // and not make yet another one.
        EXPECT_EQ(KeptHostIdentity(FolderOf(dir), now).Code(), again.Code()) << file;
    }
}

TEST(HostIdentity, EveryNewIdentityHasItsOwnKeyAndSecret) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const HostIdentity a = MakeHostIdentity(now);
    const HostIdentity b = MakeHostIdentity(now);
    EXPECT_NE(a.Fingerprint(), b.Fingerprint());
    EXPECT_NE(a.secret, b.secret);
    EXPECT_LE(a.certificate.effectiveDate(), now);
    EXPECT_GT(a.certificate.expiryDate(), now.addDays(1));
}

}  // namespace
