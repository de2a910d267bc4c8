// Writes screenshots of the dialogs for a developer to look at (not a test): the four pages of
// the settings sheet (with a list open), the dictionary editor, the word box and the joker letter
// box with the on-screen keyboard, in both interface languages at 480 x 640, 720 x 960 and on a
// wide screen of 800 x 480.
//
//   dialogs_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

#include <fstream>

#include "dialogs/ChooseSymbolDlg.h"
#include "dialogs/SoftKeyboard.h"
#include "gui/Application.h"
#include "settings/Settings.h"
#include "shell/UserInterface.h"
#include "support/ScreenshotTool.h"

namespace {

// Every picture, into `out`.
void Shoot(const QString& out, const TestSupport::TempDir& install) {
    // One idle game serves all six interfaces, two languages at three sizes, as no picture needs a
    // game in play.
    TestSupport::IdleGameControl game;
    for (const std::string language : {"english", "russian"}) {
        for (const QSize size : {QSize(480, 640), QSize(720, 960), QSize(800, 480)}) {
            // The old settings go before the file is rewritten, so that the next interface starts
            // from the new file and not from the language of the last round.
            Tessarix::Settings::DestroyInstance();
            // The stream is a temporary, closed at the end of the statement, so the file is
            // complete before Build.
            std::ofstream(install.File("settings.ini"))
                << "FirstPlayer=human\nFirstPlayerName=Anna\nSecondPlayer=computer\n"
                   "SecondPlayerName=2.computer\nLanguage="
                << language << "\nInterfaceLanguage=" << language
                << "\nAmountLettersInPool=1\nTable=Diamond.tbl\nDifficult=2\n"
                   "AmountLettersInHand=7\nUseCustomDictionary=1\n";
            std::ofstream(install.File("english.cus")) << "QOPH\nZAX\nVELLORA\nTESSARIX\n";
            // The words are given as cp1251 bytes, the encoding of the player's lists.
            std::ofstream(install.File("russian.cus"), std::ios::binary)
                << "\xC2\xC5\xCB\xCB\xCE\xD0\xC0\n\xC7\xC0\xCC\xCE\xCA\n";  // ВЕЛЛОРА, ЗАМОК
            // Declared before `ui`, so it outlives the interface built on it.
            GuiPrimitives::Application windows;
            auto ui = Tessarix::UserInterface::Build(windows, game);
            ui->Show();
            ui->Frame().resize(size);
            // Lets the layout settle at the new size before the first picture.
            QCoreApplication::processEvents();
            // The common start of the file names, such as OUT/english-480x640, to which
            // "-settings0.png" and the like are added.
            const QString name = QString("%1/%2-%3x%4")
                                     .arg(out)
                                     .arg(QString::fromStdString(language))
                                     .arg(size.width())
                                     .arg(size.height());

            Tessarix::SettingsDlg& sheet = ui->SettingsSheet();
            sheet.Open();
            for (int page = 0; page < Tessarix::SettingsDlg::kPageCount; ++page) {
                sheet.TurnTo(page);
                TestSupport::SaveScreenshot(ui->Frame(),
                                            name + QString("-settings%1.png").arg(page));
            }
            // The list of pool sizes is on page 1, which has to be in front before its list can
            // drop down.
            sheet.TurnTo(1);
            sheet.PoolSize()->showPopup();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-settings1-list.png");
            sheet.PoolSize()->hidePopup();
            // Cancel of the page now shown closes the sheet before the editor opens.
            sheet.CancelButton(1)->click();

            Tessarix::DictionaryEditor& editor = ui->Editor();
            editor.Open();
            // The second word of the sorted list: TESSARIX in English, ЗАМОК in Russian.
            editor.WordList()->setCurrentRow(1);
            TestSupport::SaveScreenshot(ui->Frame(), name + "-editor.png");
            // The other language's name in the box.
            editor.LanguageBox()->setCurrentIndex(1 - editor.LanguageBox()->currentIndex());
            TestSupport::SaveScreenshot(ui->Frame(), name + "-editor-other.png");
            editor.LanguageBox()->setCurrentIndex(1 - editor.LanguageBox()->currentIndex());
            editor.AddButton()->click();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-wordbox.png");
            // The word box has to be closed before the editor's next button is used.
            ui->WordBox().CancelEntry();
            editor.EditButton()->click();
            TestSupport::SaveScreenshot(ui->Frame(), name + "-wordbox-edit.png");
            ui->WordBox().CancelEntry();
            // Gives the editor its OK as a command, without a click on the title strip, so that it
            // is closed before the joker box opens.
            editor.HandleMessage(GuiPrimitives::Message::Command, GuiPrimitives::IdOk, 0);

            Tessarix::ChooseSymbolDlg& joker = ui->Screen().JokerBox();
            joker.OpenFor(7, 7, u'*');
            TestSupport::SaveScreenshot(ui->Frame(), name + "-joker.png");
            joker.CancelChoice();
            // Taken down here, before the next round drops the settings.
            ui.reset();
        }
    }
}

}  // namespace

// The names are the tables and general dictionaries that the pictures need; Shoot writes
// settings.ini and the player's two lists itself.
int main(int argc, char** argv) {
    return TestSupport::RunScreenshotTool(
        argc, argv, "dialogs_screenshots",
        {"Classic.tbl", "Diamond.tbl", "Grand.tbl", "Twin.tbl", "english.dic", "russian.dic"},
        Shoot);
}
