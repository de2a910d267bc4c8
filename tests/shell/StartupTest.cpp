// The program's start: failures before the message loop, one running copy, the failure report.

#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "core/Cp1251.h"
#include "shell/CommandIds.h"
#include "shell/FailureReport.h"
#include "shell/SingleInstance.h"
#include "shell/Startup.h"
#include "shell/UserInterface.h"

namespace Tessarix {
namespace {

using namespace GuiPrimitives;

// One way for the start to fail and the box it must show. When registered is false, Install is not
// called, so interfaceLanguage and withTables have no effect in that row.
struct FailureCase {
    const char* name;
    bool registered;
    const char* interfaceLanguage;
    bool withTables;
    const char* pictures;
    std::string text;  // the whole text, or its start when it ends with "..."
    std::string caption;
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

void ExpectText(const std::string& shown, const std::string& expected) {
    const std::string ellipsis = "...";
    // "Can't load picture 193: ..." has 27 characters, so the first 24 are compared and the rest
    // of the shown text is free. A shown text shorter than that fails the comparison; substr from
    // 0 does not throw.
    if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, ellipsis) == 0) {
        EXPECT_EQ(shown.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3));
    } else {
        EXPECT_EQ(shown, expected);
    }
}

// ShellFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartupFailureTest : public TestSupport::ShellFixture,
                           public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartupFailureTest, ShowsItsTextUnderFatalErrorAndEnds) {
    const FailureCase& c = GetParam();
    if (c.registered) Install(c.interfaceLanguage, c.withTables);
    ResourceBitmap::SetPictureFolder(c.pictures);

    // A failed start still returns 0: the failure is told by the box, not by the exit code.
    EXPECT_EQ(RunTessarix(game, InstanceKey()), 0);

    // Must be an ASSERT, since the lines below index the first box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectText(boxes.shown[0].text.toStdString(), c.text);
    EXPECT_EQ(boxes.shown[0].caption.toStdString(), c.caption);
    EXPECT_EQ(boxes.shown[0].style, unsigned(BoxOk | BoxIconError));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StartupFailureTest,
    ::testing::Values(FailureCase{"NoInstallationKey", false, "english", true, ":/pictures/",
                                  kNotInstalledText, "Fatal error"},
                      FailureCase{"NoTableFile", true, "english", false, ":/pictures/",
                                  "Can't find table files.", "Fatal error"},
                      FailureCase{"NoTableFileRussian", true, "russian", false, ":/pictures/",
                                  "Не найдены файлы поля.", "Фатальная ошибка"},
                      FailureCase{"MissingPicture", true, "english", true, ":/nowhere/",
                                  "Can't load picture 193: ...", "Fatal error"}),
    [](const auto& info) { return std::string(info.param.name); });

class StartupTest : public TestSupport::ShellFixture {};

// The program makes its game inside the start's failure handling: making it loads the
// settings, which find no installation here.
TEST_F(StartupTest, AGameMadeWithoutAnInstallationShowsTheNotInstalledBox) {
    // The explicit return type matters: without it the lambda would return a copy of the fake game
    // rather than a reference to it.
    const GameMaker makeGame = [this]() -> GameControl& {
        Settings::Instance();  // as the program's game does when it is made
        return game;
    };
    EXPECT_EQ(RunTessarix(makeGame, InstanceKey()), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.toStdString(), kNotInstalledText);
    EXPECT_EQ(boxes.shown[0].caption.toStdString(), "Fatal error");
}

TEST_F(StartupTest, ASecondCopyEndsQuietlyAndCallsTheFirstToTheFront) {
    // Both copies live in this one process; the shared key is what makes them rivals.
    SingleInstance first(InstanceKey());
    ASSERT_TRUE(first.BecomeFirstCopy());
    bool activated = false;
    first.SetActivationHandler([&] { activated = true; });

    // Not installed: a second copy that went on would report it.
    EXPECT_EQ(RunTessarix(game, InstanceKey()), 0);

    EXPECT_TRUE(boxes.shown.empty());
    // The call to the front reaches the first copy through its event loop, so the test has to keep
    // events running until the handler fires or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activated; }));
}

TEST_F(StartupTest, ASocketLeftBehindByAnEndedCopyDoesNotStopTheNext) {
    // An empty plain file at the key's path stands in for the abandoned socket.
    std::ofstream(InstanceKey().toStdString()) << "";
    SingleInstance next(InstanceKey());
    EXPECT_TRUE(next.BecomeFirstCopy());
    // The claim over the leftover must be a real one: while next holds it, a further copy is
    // turned away.
    SingleInstance later(InstanceKey());
    EXPECT_FALSE(later.BecomeFirstCopy());
}

TEST_F(StartupTest, AnInterruptOrTheSessionEndingStopsTheGameAndSavesTheSettings) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        Install();
        // The comment goes when the program writes the file, which shows that it did.
        install.Write("settings.ini", "; not saved yet\n" + install.Read("settings.ini"));
        game.calls.clear();
        EXPECT_EQ(RunTessarix(game, InstanceKey(),
                              [&](UserInterface&) {
                                  // Set directly rather than through StartGame, so that calls
                                  // holds nothing but the StopGame expected below.
                                  game.running = true;
                                  // raise returns only after the signal was handled in this
                                  // thread, so the program's handler must already be installed
                                  // here; the default action would end the test process.
                                  std::raise(signal);
                              }),
                  0);
        EXPECT_EQ(game.calls, std::vector<std::string>{"StopGame"}) << signal;
        const std::string saved = install.Read("settings.ini");
        EXPECT_EQ(saved.find("; not saved yet"), std::string::npos) << signal;
        // A setting from the old file is still there, so the file was rewritten with its content
        // and not merely emptied.
        EXPECT_NE(saved.find("SecondPlayer=computer\n"), std::string::npos) << signal;
        // The handler that was there before is back.
        struct sigaction now = {};
        ::sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
        // Makes the next round load the file that Install writes anew.
        Settings::DestroyInstance();
    }
}

// Chooses Exit once the message loop runs, as the player does.
void ChooseExit(UserInterface& ui) {
    // A zero timer fires only once events are processed. The handle is copied into the lambda,
    // which runs after this function has returned.
    QTimer::singleShot(0, [handle = ui.Main().GetHandle()] {
        Application::Current()->Send(handle, Message::Command, Command::Exit);
    });
}

// The files created in a folder, as inotify saw them: each save creates a temporary file of a
// name of its own beside the file it replaces.
class CreateWatch {
public:
    // The kernel queues events from here on, so the watch must be made before the run it observes.
    // IN_NONBLOCK lets the reading in Count end when the queue is empty instead of waiting for
    // more.
    explicit CreateWatch(const std::filesystem::path& folder)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
    }
    ~CreateWatch() { ::close(fd_); }
    bool Active() const { return fd_ >= 0; }
    // The names created that start with `prefix`.
    int Count(const std::string& prefix) const {
        // Reading drains the queue, so a second call counts only files created since the first.
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // rfind from position 0 can match only at the start, which makes it a prefix test.
                if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0) ++count;
                // Events vary in length: len covers the name with its padding, so an event with
                // len 32 is followed by the next one 16 + 32 = 48 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
};

TEST_F(StartupTest, ExitWritesTheSettingsOnce) {
    Install();
    const CreateWatch watch(install.Path());
    ASSERT_TRUE(watch.Active());
    EXPECT_EQ(RunTessarix(game, InstanceKey(), ChooseExit), 0);
    // Done before counting, so that a second save made while the settings are destroyed would show
    // up.
    Settings::DestroyInstance();  // the end of the process
    // The final dot leaves out settings.ini itself and counts only the temporary files beside it.
    EXPECT_EQ(watch.Count("settings.ini."), 1);
}

TEST_F(StartupTest, TheStartRemovesWhatSavesCutOffByAKillLeftBehind) {
    Install();
    // Each is a file name of the program followed by a dot and six letters or digits.
    const char* leftovers[] = {"settings.ini.Qx81Lm",      "english.cus.a0B1c2",
                               "russian.cus.ZZZZZZ",       "lastgame.rec.k3J9zQ",
                               "english.dic.index.AbC123", "russian.dic.index.zz99ZZ"};
    // Near misses that must survive: no suffix, suffixes of three or eight characters, an
    // unrelated base name with a fitting suffix, and an index whose own last part has five
    // letters.
    const char* others[] = {"english.cus",      "english.cus.bak",       "notes.txt.a0B1c2",
                            "lastgame.rec.bad", "settings.ini.tooLong1", "english.dic.index"};
    for (const char* name : leftovers)
        install.Write(name, "cut off");
    for (const char* name : others)
        install.Write(name, "mine");
    EXPECT_EQ(RunTessarix(game, InstanceKey(), ChooseExit), 0);
    for (const char* name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(install.Path() / name)) << name;
    // Comparing the content also catches a file that was kept but rewritten.
    for (const char* name : others)
        EXPECT_EQ(install.Read(name), "mine") << name;
}

// The last game, when it was left unfinished, comes back once the window is up.
TEST_F(StartupTest, TheLastGameIsAskedForOnceTheWindowIsShown) {
    Install();
    int asked = -1;
    bool shown = false;
    EXPECT_EQ(RunTessarix(game, InstanceKey(),
                          [&](UserInterface& ui) {
                              // Copied inside the callback, so the 1 expected below shows that the
                              // request came before this point and not during the shutdown; -1
                              // would mean the callback did not run.
                              asked = game.resumeAsked;
                              shown = ui.Frame().isVisible();
                              std::raise(SIGTERM);
                          }),
              0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked, 1);
    // No game was marked as running, so ending by signal must not call StopGame.
    EXPECT_TRUE(game.calls.empty());
    Settings::DestroyInstance();
}

TEST_F(StartupTest, AFailureWhileRunningIsReportedAndEndsTheProgram) {
    Install("russian");
    // Loads the Russian settings before the report, whose closing sentence and caption are
    // expected in that language.
    Settings::Instance();
    // Reporting ends the process, so it runs in a child. Boxes recorded there are lost to this
    // process; the fake therefore prints text and caption to stderr, which is matched as a
    // pattern, hence the escaped dots and bar. The message goes in as CP1251 and must come out as
    // UTF-8.
    EXPECT_EXIT(
        {
            TestSupport::FakeMessageBoxes::Install().onAsk = [](const MessageBoxRequest& box) {
                std::fprintf(stderr, "%s|%s", box.text.toUtf8().constData(),
                             box.caption.toUtf8().constData());
            };
            ReportUiFailure(ECheck(Utf8ToCp1251("Плохой ход.")));
        },
        ::testing::ExitedWithCode(0),
        "Плохой ход\\. Приложение будет закрыто\\.\\|Непредвиденная ошибка");
}

}  // namespace
}  // namespace Tessarix
