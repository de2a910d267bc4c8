// Writes screenshots of the main window for a developer to look at (not a test): both interface
// languages at 480 x 640 and 720 x 960, with the Options menu open and with the about window.
//
//   shell_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/Board.h"
#include "gui/Application.h"
#include "gui/ResourceBitmap.h"
#include "platform/Registry.h"
#include "settings/Settings.h"
#include "settings/TextTable.h"
#include "shell/GameControl.h"
#include "shell/MenuBarView.h"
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

// The frame with the open pop-up menus painted where they stand on the screen.
QImage Grab(QWidget& frame) {
    QImage image = frame.grab().toImage();
    QPainter painter(&image);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || !menu->isVisible()) continue;
        painter.drawPixmap(menu->pos() - frame.mapToGlobal(QPoint(0, 0)), menu->grab());
    }
    return image;
}

void Save(const QImage& image, const QString& path) {
    if (!image.save(path)) std::cerr << "cannot write " << path.toStdString() << "\n";
    std::cout << path.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: shell_screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    TestSupport::TempDir config;
    TestSupport::TempDir install;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.Path().string()));
    Tessarix::Platform::WriteInstallDir(install.Path().string());
    std::filesystem::copy_file(std::string(TESSARIX_SOURCE_DIR) + "/data/Classic.tbl",
                               install.Path() / "Classic.tbl");
    Tessarix::Settings::SetRegistryReader(Tessarix::Platform::ReadInstallRegistry);

    IdleGame game;
    for (const std::string language : {"english", "russian"}) {
        for (const QSize size : {QSize(480, 640), QSize(720, 960)}) {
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
            QCoreApplication::processEvents();
            const QString name = QString("%1/%2-%3x%4")
                                     .arg(out)
                                     .arg(QString::fromStdString(language))
                                     .arg(size.width())
                                     .arg(size.height());
            Save(Grab(ui->Frame()), name + ".png");

            Tessarix::MenuBar& bar =
                language == "english" ? ui->Menus().English() : ui->Menus().Russian();
            QTest::mouseClick(bar.View()->Button(1), Qt::LeftButton);
            QCoreApplication::processEvents();
            QMenu* options = bar.View()->Menus().at(1);
            QAction* languageItem = options->actions().at(1);
            options->setActiveAction(languageItem);
            QTest::keyClick(options, Qt::Key_Right);
            QCoreApplication::processEvents();
            Save(Grab(ui->Frame()), name + "-menu.png");
            languageItem->menu()->close();
            options->close();

            ui->About().Open();
            QCoreApplication::processEvents();
            Save(Grab(ui->Frame()), name + "-about.png");
            ui->About().Close();

            ui->SettingsSheet().Open();
            QCoreApplication::processEvents();
            Save(Grab(ui->Frame()), name + "-newgame.png");
            ui->SettingsSheet().Cancel();
            ui.reset();
        }
    }
    Tessarix::Settings::DestroyInstance();
    return 0;
}
