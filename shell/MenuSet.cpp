/*
 * Keeps two menu bars with the same handlers and shows the one that fits the interface language.
 * Register passes each handler to both bars, Install adds them to the main window by the language
 * read at construction, and SwitchLanguage reads the settings afresh and swaps which bar is
 * visible.
 */
#include "shell/MenuSet.h"

#include <QWidget>

#include "gui/Application.h"
#include "gui/DeviceFrame.h"
#include "settings/Settings.h"
#include "shell/MenuResources.h"
#include "shell/SystemTexts.h"

namespace Tessarix {

MenuSet::MenuSet(GuiPrimitives::Window& mainWindow, GuiPrimitives::Application& application)
    : language_(Settings::Instance().InterfaceLanguage()),
      mainWindow_(mainWindow),
      application_(application),
      english_(std::make_unique<MenuBar>(kEnglishMenu, &mainWindow, this)),
      russian_(std::make_unique<MenuBar>(kRussianMenu, &mainWindow, this)) {}

MenuSet::~MenuSet() = default;

void MenuSet::Register(int command, CommandHandler* handler) {
    english_->Register(command, handler);
    russian_->Register(command, handler);
}

void MenuSet::Install() {
    // With English set, russian_ goes in first and english_ last, so the final SetActiveMenu call
    // names english_.
    MenuBar& first = language_ == LanguageKind::English ? *russian_ : *english_;
    MenuBar& last = language_ == LanguageKind::English ? *english_ : *russian_;
    mainWindow_.AddChild(&first);
    application_.SetActiveMenu(&first);
    mainWindow_.AddChild(&last);
    application_.SetActiveMenu(&last);
}

// Changes visibility only; there is no SetActiveMenu call here, so commands keep going to the bar
// Install chose.
void MenuSet::SwitchLanguage() {
    language_ = Settings::Instance().InterfaceLanguage();
    if (language_ == LanguageKind::Russian) {
        english_->Hide();
        russian_->Show();
    } else {
        russian_->Hide();
        english_->Show();
    }
    UseSystemTexts(language_);
    // The windows look their texts up when they paint.
    if (GuiPrimitives::DeviceFrame* frame = GuiPrimitives::DeviceFrame::Current()) {
        // update() only queues a paint, so the new texts appear once control is back in the event
        // loop.
        frame->update();
        for (QWidget* child : frame->findChildren<QWidget*>())
            child->update();
    }
}

}  // namespace Tessarix
