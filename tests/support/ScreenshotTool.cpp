/*
 * Runs a screenshot tool from its argument check to its clean-up, and turns a window with its open
 * pop-ups into an image file. RunScreenshotTool sets up the application and two temporary folders,
 * then hands control to the caller's function, which can save frames through SaveScreenshot; that
 * in turn takes its image from GrabWithPopups.
 */
#include "support/ScreenshotTool.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QWidget>

#include <filesystem>
#include <iostream>
#include <string>

#include "platform/Registry.h"
#include "settings/Settings.h"

namespace TestSupport {

int RunScreenshotTool(int argc, char** argv, const char* name,
                      std::initializer_list<const char*> dataFiles, const ShootScreens& shoot) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: " << name << " OUTPUT_FOLDER\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    TempDir config;
    TempDir install;
    // Only QSettings objects created after this call use the new path, so it comes before anything
    // is stored or read.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(config.Path().string()));
    Tessarix::Platform::WriteInstallDir(install.Path().string());
    for (const char* file : dataFiles) {
        std::filesystem::copy_file(std::filesystem::path(TESSARIX_SOURCE_DIR) / "data" / file,
                                   install.Path() / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Tessarix::Settings::SetRegistryReader(Tessarix::Platform::ReadInstallRegistry);

    shoot(out, install);
    // Done while both temporary folders still exist; they are removed when this function returns.
    Tessarix::Settings::DestroyInstance();
    return 0;
}

QImage GrabWithPopups(QWidget& frame) {
    QCoreApplication::processEvents();
    QImage image = frame.grab().toImage();
    QPainter painter(&image);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == &frame || !widget->isVisible() || widget->windowType() != Qt::Popup) continue;
        // A top-level widget's pos() is in screen coordinates: a pop-up at (130, 90) over a frame
        // whose origin is at (100, 50) is painted at (30, 40).
        painter.drawPixmap(widget->pos() - frame.mapToGlobal(QPoint(0, 0)), widget->grab());
    }
    return image;
}

void SaveScreenshot(QWidget& frame, const QString& path) {
    if (!GrabWithPopups(frame).save(path))
        std::cerr << "cannot write " << path.toStdString() << "\n";
    std::cout << path.toStdString() << "\n";
}

}  // namespace TestSupport
