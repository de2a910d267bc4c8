#pragma once
// The two language menu bars (English, menu 102; Russian, menu 109) and the interface language
// they follow. Both bars carry the same command handlers; the bar of the interface language at
// construction is the active one (it receives the commands), and the bar of the current
// interface language is the visible one.

#include <memory>
#include <string>

#include "settings/SettingKinds.h"
#include "shell/MenuBar.h"

namespace GuiPrimitives {
class Application;
}

namespace Tessarix {

class MenuSet {
public:
    // Creates both bars (not shown yet); the language is the interface language of the settings.
    MenuSet(GuiPrimitives::Window& mainWindow, GuiPrimitives::Application& application);
    ~MenuSet();

    // Registers the handler on both bars.
    void Register(int command, CommandHandler* handler);
    // Adds both bars to the main window, the bar of the interface language last, and makes it
    // the active menu bar.
    void Install();
    // Follows the interface language of the settings: shows its bar and hides the other, gives
    // message boxes that language and repaints the screen for the windows' texts.
    void SwitchLanguage();

    const LanguageSetting& Language() const { return language_; }
    MenuBar& English() { return *english_; }
    MenuBar& Russian() { return *russian_; }

private:
    LanguageSetting language_;
    GuiPrimitives::Window& mainWindow_;
    GuiPrimitives::Application& application_;
    std::unique_ptr<MenuBar> english_;
    std::unique_ptr<MenuBar> russian_;
};

}  // namespace Tessarix
