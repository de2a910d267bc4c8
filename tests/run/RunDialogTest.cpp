#include "run/RunDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "RecordingLaunchService.h"
#include "run/Launcher.h"

namespace Run {
namespace {

// One application for the whole run, made before the first dialog and removed after the last
// test, while Qt's own globals still exist.
class ApplicationEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "run_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};
const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// The real dialog on the offscreen platform, with a recorder in place of the desktop.
class RunDialogTest : public ::testing::Test {
protected:
    QLineEdit* Edit() { return dialog_.findChild<QLineEdit*>("typedText"); }
    QPushButton* Button(const char* name) { return dialog_.findChild<QPushButton*>(name); }

    // Runs the dialog the way the program does and returns what exec() gave back, which is the
    // program's exit code. `user` acts once the dialog is up; a dialog still open afterwards is
    // closed with -1 so a failure cannot hang the test.
    template <typename Act>
    int Exec(Act user) {
        QTimer::singleShot(0, &dialog_, [this, user] {
            user();
            if (dialog_.isVisible()) {
                dialog_.done(-1);
            }
        });
        return dialog_.exec();
    }

    RunTest::RecordingLaunchService desktop_;
    Launcher launcher_{desktop_, RunSettings{"search.test", "panel"}};
    RunDialog dialog_{launcher_};
};

TEST_F(RunDialogTest, OkStartsTheTypedTextAndEndsWithOne) {
    const int code = Exec([this] {
        EXPECT_EQ(dialog_.windowTitle(), "Run");
        EXPECT_EQ(dialog_.focusWidget(), Edit());
        QTest::keyClicks(Edit(), "G two words");

        const QImage shot = dialog_.grab().toImage();
        EXPECT_EQ(shot.size(), dialog_.size());
        shot.save(QDir::temp().filePath("tessarix-run-dialog.png"));

        QTest::mouseClick(Button("ok"), Qt::LeftButton);
    });
    EXPECT_EQ(code, RunDialog::kStarted);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(desktop_.started,
              std::vector<std::string>{"open https://search.test/search?q=two+words"});
}

TEST_F(RunDialogTest, NothingToStartKeepsTheDialogOpenAndUsable) {
    const int code = Exec([this] {
        QTest::keyClick(Edit(), Qt::Key_Return);
        EXPECT_TRUE(dialog_.isVisible());
        QTest::keyClicks(Edit(), "g   ");
        QTest::mouseClick(Button("ok"), Qt::LeftButton);
        EXPECT_TRUE(dialog_.isVisible());
        EXPECT_TRUE(desktop_.started.empty());

        QTest::keyClicks(Edit(), "c++ & c#");
        QTest::keyClick(Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(code, RunDialog::kStarted);
    EXPECT_EQ(desktop_.started,
              std::vector<std::string>{"open https://search.test/search?q=c%2B%2B+%26+c%23"});
}

TEST_F(RunDialogTest, TheFieldKeepsAtMost259Characters) {
    Exec([this] {
        QTest::keyClicks(Edit(), "g " + QString(300, u'a'));
        QTest::keyClick(Edit(), Qt::Key_Return);
    });
    EXPECT_EQ(desktop_.started, std::vector<std::string>{"open https://search.test/search?q=" +
                                                         std::string(257, 'a')});
}

TEST_F(RunDialogTest, CancelEscapeAndClosingEndWithTwoAndStartNothing) {
    EXPECT_EQ(Exec([this] {
                  QTest::keyClicks(Edit(), "g words");
                  QTest::mouseClick(Button("cancel"), Qt::LeftButton);
              }),
              RunDialog::kCancelled);
    EXPECT_EQ(Exec([this] { QTest::keyClick(Edit(), Qt::Key_Escape); }), 2);
    EXPECT_EQ(Exec([this] { dialog_.close(); }), 2);
    EXPECT_TRUE(desktop_.started.empty());
}

}  // namespace
}  // namespace Run
