// Writes screenshots of the main window for a developer to look at (not a test): both interface
// languages at 480 x 640, 360 x 640, 720 x 960 and two wide sizes, with the Options menu open,
// with the about window, the settings sheet (its first and last page) and the help window over
// it, the help's contents and its section on the game screen; and
// the box that announces the next of two human players (the box itself, without the title bar
// that the desktop draws); the Open… and Export… file dialogs and the replay of a game opened
// from a GCG file (an English and a Russian one).
//
//   shell_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <fstream>

#include "gui/Application.h"
#include "gui/HelpLauncher.h"
#include "gui/QtMessageBoxService.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"
#include "shell/InterfaceText.h"
#include "shell/MenuBarView.h"
#include "shell/UserInterface.h"
#include "support/ScreenshotTool.h"

namespace {

// Games as other programs write them: a bingo, an exchange as a count, a joker, a phony
// withdrawn, a challenge and a note.
const char* const kEnglishGame =
    "#character-encoding UTF-8\n#player1 Ann Ann Smith\n#player2 Bob Bob Jones\n"
    ">Ann: AEINRST 8D RETAINS +66 66\n#note Opening bingo\n>Bob: CDLNOUU -2 +0 0\n"
    ">Ann: ?DEILOT G7 D.zE +6 72\n>Bob: CDLNOUV J4 CLOU. +14 14\n>Bob: CDLNOUV -- -14 0\n"
    ">Ann: EILOTTU (challenge) +5 77\n";
const char* const kRussianGame =
    "#character-encoding UTF-8\n#player1 Аня Аня\n#player2 Боря Борис\n"
    ">Аня: КОТ?АБВ 8G КОт +5 5\n>Боря: ЁЖИКАРН H7 Ж(О)Р +9 9\n>Аня: АБВГДЕЖ -АБ +0 5\n";

void ShootFileDialog(const QString& name, int title, QFileDialog::AcceptMode mode, QWidget& frame) {
    QFileDialog dialog(&frame, Tessarix::InterfaceText(title), QDir::tempPath(),
                       Tessarix::InterfaceText(Tessarix::Text::GcgFileFilter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.resize(640, 420);
    dialog.show();
    TestSupport::SaveScreenshot(dialog, name);
    dialog.close();
}

// Every picture, into `out`.
void Shoot(const QString& out, const TestSupport::TempDir& install) {
    TestSupport::IdleGameControl game;
    for (const std::string language : {"english", "russian"}) {
        for (const QSize size : {QSize(480, 640), QSize(360, 640), QSize(720, 960), QSize(800, 600),
                                 QSize(1280, 720)}) {
            Tessarix::Settings::DestroyInstance();
            std::ofstream(install.File("settings.ini"))
                << "FirstPlayer=human\nFirstPlayerName=1.human\nSecondPlayer=computer\n"
                   "SecondPlayerName=2.computer\nLanguage=english\nInterfaceLanguage="
                << language
                << "\nAmountLettersInPool=1\nTable=Classic.tbl\nDifficult=2\n"
                   "AmountLettersInHand=7\nUseCustomDictionary=1\n";
            GuiPrimitives::Application windows;
            auto ui = Tessarix::UserInterface::Build(windows, game);
            ui->Show();
            ui->Frame().resize(size);
            const QString name = QString("%1/%2-%3x%4")
                                     .arg(out)
                                     .arg(QString::fromStdString(language))
                                     .arg(size.width())
                                     .arg(size.height());
            TestSupport::SaveScreenshot(ui->Frame(), name + ".png");

            Tessarix::MenuBar& bar =
                language == "english" ? ui->Menus().English() : ui->Menus().Russian();
            QTest::mouseClick(bar.View()->Button(1), Qt::LeftButton);
            QCoreApplication::processEvents();
            QMenu* options = bar.View()->Menus().at(1);
            QAction* languageItem = options->actions().at(1);
            options->setActiveAction(languageItem);
            QTest::keyClick(options, Qt::Key_Right);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-menu.png");
            languageItem->menu()->close();
            options->close();

            ui->About().Open();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-about.png");
            ui->About().Close();

            ui->SettingsSheet().Open();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-newgame.png");
            // Help over the sheet, at the sheet's topic; its OK gives the sheet back.
            GuiPrimitives::HelpLauncher(GuiPrimitives::HelpAnchor::OptionDescription);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-help.png");
            ui->Help().CloseHelp();
            ui->SettingsSheet().TurnTo(3);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-newgame-other.png");
            ui->SettingsSheet().Cancel();
            // The help's contents, and its section on the game screen (F1 there).
            GuiPrimitives::HelpLauncher(GuiPrimitives::HelpAnchor::MainContents);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-help-contents.png");
            GuiPrimitives::HelpLauncher(GuiPrimitives::HelpAnchor::GameScreen);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-help-screen.png");
            ui->Help().CloseHelp();

            {
                const auto box = GuiPrimitives::QtMessageBoxService::MakeBox(
                    {&ui->Frame(),
                     language == "english" ? QString("Anna's turn") : QString("Анна сейчас ходит"),
                     "Vellora", GuiPrimitives::BoxOk, QRect()});
                box->show();
                TestSupport::SaveScreenshot(*box, name + "-turnbox.png");
                box->close();
            }
            // What the game says of its files: a record that cannot be saved (as the game goes
            // on, and at the end), one that cannot be set aside, tile values that cannot be used.
            {
                const Tessarix::TextTable texts(language);
                const auto text = [&texts](int number) {
                    return GuiPrimitives::Wide(texts.GetText(number));
                };
                const QString path = "/home/ann/.local/share/Quenvale/Tessarix/lastgame.rec";
                const QString notSaved =
                    text(Tessarix::Text::CantSaveFile) + path + ": No space left on device.";
                const std::pair<const char*, QString> boxes[] = {
                    {"recordnotsaved", notSaved + text(Tessarix::Text::RecordSavedNextTurn)},
                    {"finishedremoved", notSaved + text(Tessarix::Text::FinishedRecordRemoved)},
                    {"finishedstays", notSaved + text(Tessarix::Text::FinishedRecordStays)},
                    {"recordnotsetaside", text(Tessarix::Text::RecordNotSetAside) +
                                              "Permission denied.\n(line 12: the rack does not "
                                              "have 7 slots)"},
                    {"leavesunusable", text(Tessarix::Text::LeavesUnusable) +
                                           "/usr/share/tessarix/english.leaves: line 5 is damaged"},
                };
                for (const auto& [file, boxText] : boxes) {
                    const auto box =
                        GuiPrimitives::QtMessageBoxService::MakeBox({&ui->Frame(),
                                                                     boxText,
                                                                     text(Tessarix::Text::Warning),
                                                                     GuiPrimitives::BoxOk,
                                                                     {}});
                    box->show();
                    TestSupport::SaveScreenshot(*box, name + "-" + file + ".png");
                    box->close();
                }
            }
            if (size == QSize(480, 640) || size == QSize(1280, 720)) {
                ShootFileDialog(name + "-open.png", Tessarix::Text::GcgOpenTitle,
                                QFileDialog::AcceptOpen, ui->Frame());
                ShootFileDialog(name + "-export.png", Tessarix::Text::GcgExportTitle,
                                QFileDialog::AcceptSave, ui->Frame());
                const std::string gcg = install.File("game.gcg");
                std::ofstream(gcg) << (language == "english" ? kEnglishGame : kRussianGame);
                ui->OpenGame().OpenFile(QString::fromStdString(gcg));
                TestSupport::SaveScreenshot(ui->Frame(), name + "-replay.png");
                ui->Replay().ShowTurn(2);
                TestSupport::SaveScreenshot(ui->Frame(), name + "-replay-turn2.png");
                ui->Replay().Close();
            }
            ui.reset();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return TestSupport::RunScreenshotTool(
        argc, argv, "shell_screenshots",
        {"Classic.tbl", "Diamond.tbl", "Grand.tbl", "Twin.tbl", "english.dic", "russian.dic",
         "tessarixEngl.htm", "tessarixRus.htm"},
        Shoot);
}
