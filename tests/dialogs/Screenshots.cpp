// Writes screenshots of the dialogs for a developer to look at (not a test): the four pages of
// the settings sheet (with a list open), the dictionary editor, the word box and the joker letter
// box with the on-screen keyboard, in both interface languages at 480 x 640, 720 x 960 and on a
// wide screen of 800 x 480.
//
//   dialogs_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QSettings>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "dialogs/ChooseSymbolDlg.h"
#include "dialogs/SoftKeyboard.h"
#include "game/Board.h"
#include "gui/Application.h"
#include "platform/Registry.h"
#include "settings/Settings.h"
#include "shell/GameControl.h"
#include "shell/UserInterface.h"
#include "support/TempDir.h"

namespace {

class IdleGame : public Tessarix::GameControl {
public:
    bool IsRunning() const override { return false; }
    void StartGame() override {}
    void StopGame() override {}
    void MoveReady() override {}
    void ResultsClosed() override {}
    bool IsAwaitingMove() const override { return false; }
    Tessarix::Board& GameBoard() override { return board; }
    void BindScreen(Tessarix::ScreenLink*) override {}

    Tessarix::Board board;
};

// The frame with the open pop-ups (a combo box's list) painted where they stand on the screen.
QImage Grab(QWidget& frame) {
    QCoreApplication::processEvents();
    QImage image = frame.grab().toImage();
    QPainter painter(&image);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == &frame || !widget->isVisible()) continue;
        painter.drawPixmap(widget->pos() - frame.mapToGlobal(QPoint(0, 0)), widget->grab());
    }
    return image;
}

void Save(QWidget& frame, const QString& path) {
    if (!Grab(frame).save(path)) std::cerr << "cannot write " << path.toStdString() << "\n";
    std::cout << path.toStdString() << "\n";
}

void Copy(const std::string& name, const TestSupport::TempDir& install) {
    std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/" + name,
                               install.Path() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: dialogs_screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    TestSupport::TempDir config;
    TestSupport::TempDir install;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.Path().string()));
    Tessarix::Platform::WriteInstallDir(install.Path().string());
    for (const char* name :
         {"Classic.tbl", "Diamond.tbl", "Grand.tbl", "Twin.tbl", "english.dic", "russian.dic"})
        Copy(name, install);
    Tessarix::Settings::SetRegistryReader(Tessarix::Platform::ReadInstallRegistry);

    IdleGame game;
    for (const std::string language : {"english", "russian"}) {
        for (const QSize size : {QSize(480, 640), QSize(720, 960), QSize(800, 480)}) {
            Tessarix::Settings::DestroyInstance();
            std::ofstream(install.File("settings.ini"))
                << "FirstPlayer=human\nFirstPlayerName=Anna\nSecondPlayer=computer\n"
                   "SecondPlayerName=2.computer\nLanguage="
                << language << "\nInterfaceLanguage=" << language
                << "\nAmountLettersInPool=1\nTable=Diamond.tbl\nDifficult=2\n"
                   "AmountLettersInHand=7\nUseCustomDictionary=1\n";
            std::ofstream(install.File("english.cus")) << "QOPH\nZAX\nVELLORA\nTESSARIX\n";
            std::ofstream(install.File("russian.cus"), std::ios::binary)
                << "\xC2\xC5\xCB\xCB\xCE\xD0\xC0\n\xC7\xC0\xCC\xCE\xCA\n";  // ВЕЛЛОРА, ЗАМОК
            GuiPrimitives::Application windows;
            auto ui = Tessarix::UserInterface::Build(windows, game);
            ui->Show();
            ui->Frame().resize(size);
            QCoreApplication::processEvents();
            const QString name = QString("%1/%2-%3x%4")
                                     .arg(out)
                                     .arg(QString::fromStdString(language))
                                     .arg(size.width())
                                     .arg(size.height());

            Tessarix::SettingsDlg& sheet = ui->SettingsSheet();
            sheet.Open();
            for (int page = 0; page < Tessarix::SettingsDlg::kPageCount; ++page) {
                sheet.TurnTo(page);
                Save(ui->Frame(), name + QString("-settings%1.png").arg(page));
            }
            sheet.TurnTo(1);
            sheet.PoolSize()->showPopup();
            Save(ui->Frame(), name + "-settings1-list.png");
            sheet.PoolSize()->hidePopup();
            sheet.CancelButton(1)->click();

            Tessarix::DictionaryEditor& editor = ui->Editor();
            editor.Open();
            editor.WordList()->setCurrentRow(1);
            Save(ui->Frame(), name + "-editor.png");
            editor.AddButton()->click();
            Save(ui->Frame(), name + "-wordbox.png");
            ui->WordBox().CancelEntry();
            editor.EditButton()->click();
            Save(ui->Frame(), name + "-wordbox-edit.png");
            ui->WordBox().CancelEntry();
            editor.HandleMessage(GuiPrimitives::Message::Command, GuiPrimitives::IdOk, 0);

            Tessarix::ChooseSymbolDlg& joker = ui->Screen().JokerBox();
            joker.OpenFor(7, 7, u'*');
            Save(ui->Frame(), name + "-joker.png");
            joker.CancelChoice();
            ui.reset();
        }
    }
    Tessarix::Settings::DestroyInstance();
    return 0;
}
