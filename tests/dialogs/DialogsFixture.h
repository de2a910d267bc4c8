#pragma once
// The whole user interface on a user's installation (ShellFixture), with the frame active so
// that the keyboard focus, and with it the on-screen keyboard, works as on a desktop.

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "shell/ShellFixture.h"
#include "shell/UserInterface.h"

namespace TestSupport {

class DialogsFixture : public ShellFixture {
protected:
    // Builds and shows the interface; `settings` replaces lines of the installed settings.ini.
    void Start(const std::string& interfaceLanguage = "english",
               const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        Install(interfaceLanguage);
        if (!settings.empty()) {
            std::string text = install.Read("settings.ini");
            for (const auto& [key, value] : settings) {
                const std::size_t at = text.find(key + "=");
                const std::size_t end = text.find('\n', at);
                text.replace(at, end - at, key + "=" + value);
            }
            install.Write("settings.ini", text);
        }
        application.SetFailureHandler(
            [this](const Exception& failure) { failures.push_back(failure.Message()); });
        ui = Tessarix::UserInterface::Build(application, game);
        ui->Show();
        QApplication::setActiveWindow(&ui->Frame());
    }
    // Takes the interface down and builds it again on a fresh settings.ini.
    void Restart(const std::string& interfaceLanguage,
                 const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        ui.reset();
        Tessarix::Settings::DestroyInstance();
        std::filesystem::remove(install.Path() / "Classic.tbl");
        Start(interfaceLanguage, settings);
    }
    void TearDown() override {
        ui.reset();
        ShellFixture::TearDown();
    }

    // The texts of the boxes shown so far, in order.
    std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : boxes.shown)
            texts.push_back(box.text);
        return texts;
    }
    // Typed on a physical keyboard, any letters (QTest::keyClicks knows ASCII only).
    static void Type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), {});
        }
    }
    static std::string Cp1251(const char* utf8) { return Tessarix::Utf8ToCp1251(utf8); }

    GuiPrimitives::Application application;
    std::unique_ptr<Tessarix::UserInterface> ui;
    std::vector<std::string> failures;
};

}  // namespace TestSupport
