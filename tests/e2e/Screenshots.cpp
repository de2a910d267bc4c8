// first_game_screenshots OUTPUT_FOLDER [english|russian]
//
// The README's pictures, made by the program itself: a fresh installation, the program started
// as main() starts it, and a game against the computer played with the stylus as the end-to-end
// test plays it. Writes, at the window's size (480 x 640 unless the platform chose another):
//
//   game.png     the fourth move of the player laid on the board, just before Done
//   winner.png   the winner board at the end of the game
//   review*.png  the review it opens: while it works, done, and done at 1280 x 720
//   scoresheet-finished.png  the scoresheet the winner board opens, with its review button
//
// Not a test: the games differ from run to run, as the bag is shuffled afresh.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <iostream>
#include <string>

#include "FreshInstall.h"
#include "StylusPlayer.h"
#include "core/LetterSet.h"
#include "dictionary/Dictionary.h"
#include "gui/TitleStrip.h"
#include "settings/Settings.h"
#include "shell/CommandIds.h"
#include "shell/UserInterface.h"

namespace {

using namespace Tessarix;
using TestSupport::StylusPlayer;
using TestSupport::Turn;

constexpr int kMoveShown = 4;

bool Save(UserInterface& ui, const QString& path) {
    QCoreApplication::processEvents();
    const bool saved = ui.Frame().grab().save(path);
    std::cout << (saved ? "" : "cannot write ") << path.toStdString() << "\n";
    return saved;
}

// The review from the winner board, at the window's size and wide; back on the board after.
bool ShootReview(UserInterface& ui, const QString& out) {
    QTest::mouseClick(ui.Screen().Winner().ReviewButton(), Qt::LeftButton);
    ReviewWindow& review = ui.Review();
    if (!Save(ui, out + "/review-working.png")) return false;
    if (!QTest::qWaitFor([&] { return !review.IsWorking(); }, 600000)) return false;
    if (!Save(ui, out + "/review.png")) return false;
    const QSize size = ui.Frame().size();
    ui.Frame().resize(1280, 720);
    const bool wide = Save(ui, out + "/review-1280x720.png");
    ui.Frame().resize(size);
    QTest::mouseClick(ui.Frame().Title()->OkButton(), Qt::LeftButton);
    // The scoresheet of the finished game, with its own way to the review.
    QTest::mouseClick(ui.Screen().Winner().ScoresheetButton(), Qt::LeftButton);
    const bool sheet = Save(ui, out + "/scoresheet-finished.png");
    QTest::mouseClick(ui.Frame().Title()->OkButton(), Qt::LeftButton);
    return wide && sheet && !review.IsOpen() && ui.Screen().Winner().IsOpen();
}

// The whole game; false when something went wrong (said on standard error).
bool PlayAndShoot(UserInterface& ui, const QString& out, const std::string& language) {
    ui.Frame().activateWindow();
    if (!QTest::qWaitForWindowActive(&ui.Frame())) return false;
    QApplication::setDoubleClickInterval(50);
    StylusPlayer player(ui);
    const bool russian = language == "russian";
    if (russian && !player.ChooseMenuItem(Command::Russian)) return false;
    if (!player.ChooseMenuItem(Command::NewGame)) return false;
    SettingsDlg& sheet = ui.SettingsSheet();
    if (!player.TypeOnKeyboard(sheet.FirstName(), russian ? QString::fromUtf8("Аня") : "Ann"))
        return false;
    player.TurnToPage(1);
    if (!player.ChooseInCombo(sheet.PoolSize(), 0)) return false;
    player.TurnToPage(2);
    if (!player.ChooseInCombo(sheet.Language(), russian ? 1 : 0)) return false;
    QTest::mouseClick(sheet.PlayButton(2), Qt::LeftButton);

    Dictionary dictionary;
    dictionary.Load(Settings::Instance().DictionaryPath());
    const LetterSet& letters = russian ? LetterSet::Russian() : LetterSet::English();
    int moves = 0;
    bool shot = false;
    for (int turns = 0; turns < 400; ++turns) {
        const StylusPlayer::Waited waited = player.AwaitTurnOrResults();
        if (waited == StylusPlayer::Waited::Nothing) return false;
        if (waited == StylusPlayer::Waited::Results) {
            if (!Save(ui, out + "/winner.png")) return false;
            const bool reviewed = ShootReview(ui, out);
            return shot && reviewed && player.CloseResults();
        }
        const Turn turn = player.PlayTurn(letters, dictionary, 7, [&](const Turn& laid) {
            if (laid.kind == Turn::Kind::Move && ++moves == kMoveShown)
                shot = Save(ui, out + "/game.png");
        });
        if (turn.kind == Turn::Kind::Failed) {
            std::cerr << "first_game_screenshots: " << turn.failure << "\n";
            return false;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: first_game_screenshots OUTPUT_FOLDER [english|russian]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const std::string language = argc == 3 ? argv[2] : "english";
    QDir().mkpath(out);
    TestSupport::FreshInstall fresh;
    if (TestSupport::RunProgram({"tessarix", "--register-install-dir", fresh.Folder().string()}))
        return 1;
    bool done = false;
    TestSupport::RunProgram({"tessarix"}, [&](UserInterface& ui) {
        QTimer::singleShot(0, [&] {
            done = PlayAndShoot(ui, out, language);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            StylusPlayer::Quit(ui);
        });
    });
    if (!done) std::cerr << "first_game_screenshots: the game did not go to its end\n";
    return done ? 0 : 1;
}
