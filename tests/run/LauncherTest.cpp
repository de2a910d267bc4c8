/*
 * Checks what the launcher does with typed text by comparing the opens and starts it asks for with
 * expected lines. The fixture builds a small file tree and points PATH, HOME and the current
 * folder at it. A test then hands text to a Launcher, which calls the recording service, and the
 * recorded lines are compared with expected ones after "$T" is filled in. Environment and current
 * folder belong to the whole process, so the fixture saves them before changing them and puts them
 * back afterwards. The settings test at the end stands apart: it writes a configuration file and
 * reads it back.
 */
#include "run/Launcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include <filesystem>
#include <string>
#include <vector>

#include "RecordingLaunchService.h"
#include "run/RunSettings.h"
#include "support/TempDir.h"

namespace Run {
namespace {

namespace fs = std::filesystem;

// A small desktop in a temporary folder $T, which is also the current and the home folder:
// programs in $T/bin (the only folder on PATH), a folder and documents with spaces in their
// names, and an executable that is not on PATH.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFolder_ = QDir::currentPath();

        fs::create_directory(temp_.Path() / "bin");
        // Programs named "g" and "gx" really exist here, so the cases can tell the search prefix
        // "g " from a program whose name merely begins with the same letter.
        for (const char* program : {"g", "gx", "tool", "My Tool", "settings-panel"}) {
            MakeExecutable(std::string("bin/") + program);
        }
        // Lies in the current folder but outside bin: "./runme" must start it, while the bare name
        // must not.
        MakeExecutable("runme");
        fs::create_directory(temp_.Path() / "Some Folder");
        temp_.Write("My Notes.txt", "notes");
        temp_.Write("report.cpl.txt", "report");

        // With a single folder on PATH, a control panel or tool installed on the test machine
        // cannot be found by accident.
        qputenv("PATH", Expand("$T/bin").toLocal8Bit());
        qputenv("HOME", Expand("$T").toLocal8Bit());
        // Unset so that the desktop the tests happen to run under does not choose the control
        // panel.
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir::setCurrent(Expand("$T"));
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time temp_ goes.
    void TearDown() override { QDir::setCurrent(savedFolder_); }

    void MakeExecutable(const std::string& name) const {
        temp_.Write(name, "#!/bin/sh\n");
        // Replaces the whole mode: read, write and execute for the owner, nothing for others. The
        // script's content hardly matters, since the recorder starts nothing.
        fs::permissions(temp_.Path() / name, fs::perms::owner_all);
    }
    // "$T" stands for the temporary folder.
    QString Expand(QString text) const {
        // QString::replace edits in place; text is taken by value, so the caller's string stays as
        // it was.
        return text.replace("$T", QString::fromStdString(temp_.Path().string()));
    }
    std::vector<std::string> ExpandLines(const std::vector<const char*>& lines) const {
        std::vector<std::string> expanded;
        for (const char* line : lines) {
            expanded.push_back(Expand(QString::fromUtf8(line)).toStdString());
        }
        return expanded;
    }

    // The panel setting is a command line of its own: its "--applet" comes first and the typed
    // applet text follows as one more argument.
    RunSettings settings_{"search.test", "settings-panel --applet"};
    RunTest::RecordingLaunchService desktop_;

private:
    // Puts an environment variable back as it was, set or not.
    class SavedVariable {
    public:
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // wasSet_ keeps the two apart. Only the pointer to the name is kept, so the name must
        // outlive the object, as a string literal does.
        explicit SavedVariable(const char* name)
            : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
        ~SavedVariable() {
            if (wasSet_) {
                qputenv(name_, value_);
            } else {
                qunsetenv(name_);
            }
        }

    private:
        const char* name_;
        bool wasSet_;
        QByteArray value_;
    };

    TestSupport::TempDir temp_;
    // These members take their values when the fixture is constructed, before SetUp changes the
    // environment. They must stay initialized there and not after the qputenv calls, or the
    // changed values would be the ones put back.
    SavedVariable path_{"PATH"};
    SavedVariable home_{"HOME"};
    SavedVariable desktopVariable_{"XDG_CURRENT_DESKTOP"};
    QString savedFolder_;
};

TEST_F(LauncherTest, StartsWhatWasTyped) {
    struct Case {
        const char* typed;
        bool closes;
        std::vector<const char*> started;
    };
    // In a search a space becomes "+" and a typed plus becomes "%2B", so "c++ & c#" turns into
    // "c%2B%2B+%26+c%23". In the last row ",3" stays part of the file name, no such file exists,
    // and nothing is started.
    const Case cases[] = {
        // Web search: "g " in either case, spaces after it skipped, the words as typed.
        {"G two words", true, {"open https://search.test/search?q=two+words"}},
        {"g    several   spaces", true, {"open https://search.test/search?q=several+++spaces"}},
        {"g c++ & c#=1?", true, {"open https://search.test/search?q=c%2B%2B+%26+c%23%3D1%3F"}},
        {"g ёж 100%", true, {"open https://search.test/search?q=%D1%91%D0%B6+100%25"}},
        {"g setup.cpl", true, {"open https://search.test/search?q=setup.cpl"}},
        // Nothing to start: the box stays open.
        {"", false, {}},
        {"g", true, {"start $T/bin/g"}},
        {"gx", true, {"start $T/bin/gx"}},
        {"g    ", false, {}},
        // Folders go to the file browser.
        {"$T/Some Folder", true, {"open-file $T/Some Folder"}},
        {"~/Some Folder", true, {"open-file $T/Some Folder"}},
        {"Some Folder", true, {"open-file $T/Some Folder"}},
        // Applets: the whole text to the control panel, only when the last extension is ".cpl".
        {"desk.cpl,2", true, {"start $T/bin/settings-panel [--applet] [desk.cpl,2]"}},
        {"Desk.CPL", true, {"start $T/bin/settings-panel [--applet] [Desk.CPL]"}},
        {"$T/report.cpl.txt", true, {"open-file $T/report.cpl.txt"}},
        // Programs and their arguments.
        {R"("$T/bin/My Tool" --verbose)", true, {"start $T/bin/My Tool [--verbose]"}},
        {"$T/bin/My Tool", true, {"start $T/bin/My Tool"}},
        {"$T/bin/tool is missing", true, {"start $T/bin/tool [is] [missing]"}},
        {R"(tool 'one two' three\ four "~/five")",
         true,
         {"start $T/bin/tool [one two] [three four] [~/five]"}},
        {"tool ~/'my notes'", true, {"start $T/bin/tool [$T/my notes]"}},
        {"./runme -x", true, {"start $T/runme [-x]"}},
        // A bare name is never run from the current folder; the desktop may open it.
        {"runme", true, {"open-file $T/runme"}},
        // Documents and web addresses go to the opener.
        {"$T/My Notes.txt", true, {"open-file $T/My Notes.txt"}},
        {"My Notes.txt", true, {"open-file $T/My Notes.txt"}},
        {"https://example.org/a?b=1", true, {"open https://example.org/a?b=1"}},
        // Failed starts close the box all the same.
        {R"(tool "open)", true, {}},
        {"no-such-program", true, {}},
        {"$T/My Notes.txt,3", true, {}},
    };
    for (const Case& c : cases) {
        const QString typed = Expand(QString::fromUtf8(c.typed));
        // The recorder is shared by all rows, so it is emptied first; a fresh Launcher keeps one
        // row from influencing the next.
        desktop_.started.clear();
        Launcher launcher(desktop_, settings_);
        // The result says whether the box closes, not whether something started: "no-such-program"
        // gives true with an empty record. The recorder answers true throughout this test.
        EXPECT_EQ(launcher.RunTypedText(typed), c.closes) << c.typed;
        EXPECT_EQ(desktop_.started, ExpandLines(c.started)) << c.typed;
    }
}

TEST_F(LauncherTest, LaunchFileUsesGivenParametersAndReportsTheStart) {
    Launcher launcher(desktop_, settings_);
    EXPECT_TRUE(launcher.LaunchFile("tool", "a 'b c'"));
    EXPECT_EQ(desktop_.started, ExpandLines({"start $T/bin/tool [a] [b c]"}));

    desktop_.started.clear();
    // The two failures differ. Here no program is found and the service is never asked; below, the
    // program is found and recorded, but the service answers false. That is why exactly one line
    // is expected at the end.
    EXPECT_FALSE(launcher.LaunchFile("no-such-program", ""));
    desktop_.answer = false;
    EXPECT_FALSE(launcher.LaunchFile("tool", ""));
    EXPECT_EQ(desktop_.started, ExpandLines({"start $T/bin/tool"}));
}

TEST_F(LauncherTest, WithoutASettingTheDesktopsOwnControlPanelIsUsed) {
    // Both panels are present, so the choice between them can only come from XDG_CURRENT_DESKTOP.
    MakeExecutable("bin/gnome-control-center");
    MakeExecutable("bin/systemsettings");
    settings_.controlPanel.clear();

    Launcher(desktop_, settings_).RunTypedText("desk.cpl");
    // The variable is a colon-separated list; KDE counts although it stands second.
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:KDE");
    Launcher(desktop_, settings_).RunTypedText("desk.cpl");
    EXPECT_EQ(desktop_.started, ExpandLines({"start $T/bin/gnome-control-center [desk.cpl]",
                                             "start $T/bin/systemsettings [desk.cpl]"}));

    desktop_.started.clear();
    // A configured panel that does not exist is not replaced by one of the two installed above:
    // nothing starts, yet the box closes.
    settings_.controlPanel = "no-such-panel";
    EXPECT_TRUE(Launcher(desktop_, settings_).RunTypedText("desk.cpl"));
    EXPECT_TRUE(desktop_.started.empty());
}

TEST(RunSettingsTest, ReadsTheFileOrFallsBackToDefaults) {
    const TestSupport::TempDir config;
    // Must come before any settings are read, as it redirects the user's configuration folder for
    // the whole process. Without it the real user's file would decide the results.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.Path().string()));
    EXPECT_EQ(RunSettingsFilePath().toStdString(), config.File("Quenvale/run.conf"));

    // Read while the temporary folder is still empty, which is the case of a missing file.
    const RunSettings defaults = LoadRunSettings();
    EXPECT_EQ(defaults.searchHost, kDefaultSearchHost);
    EXPECT_TRUE(defaults.controlPanel.isEmpty());

    fs::create_directory(config.Path() / "Quenvale");
    // The spaces around the host must be gone after reading. The quotes around the panel command
    // keep its comma, which QSettings would otherwise take as a list separator.
    config.Write("Quenvale/run.conf",
                 "[General]\nSearchHost= example.org \nControlPanel=\"panel --applet=a,b\"\n");
    const RunSettings read = LoadRunSettings();
    EXPECT_EQ(read.searchHost, "example.org");
    EXPECT_EQ(read.controlPanel, "panel --applet=a,b");

    // Only a host: anything that would change the address beyond it leaves the default.
    const struct {
        const char* value;
        const char* host;
    } hosts[] = {{"search.example.org", "search.example.org"},
                 {"192.0.2.7", "192.0.2.7"},
                 {"evil.com/x?", kDefaultSearchHost},
                 {"user:pass@h:99", kDefaultSearchHost},
                 {"example.org:8080", kDefaultSearchHost},
                 {"\"exa mple.org\"", kDefaultSearchHost},
                 {"https://example.org", kDefaultSearchHost},
                 {"example.org#top", kDefaultSearchHost},
                 {"[::1]", kDefaultSearchHost},
                 {"ex%41mple.org", kDefaultSearchHost}};
    for (const auto& c : hosts) {
        // The value is written raw, so the quotes in the "exa mple.org" row belong to the file's
        // syntax and the space inside is what gets refused. An unsuitable value is dropped whole:
        // "example.org:8080" yields the default host, not "example.org".
        config.Write("Quenvale/run.conf", std::string("[General]\nSearchHost=") + c.value + "\n");
        EXPECT_EQ(LoadRunSettings().searchHost, c.host) << c.value;
    }
}

}  // namespace
}  // namespace Run
