/*
 * Turns an anchor into a file URL from the current settings and hands it to the installed opener
 * or, without one, to the help window; a message box is the last resort. The opener's result is
 * ignored, so while one is installed neither the window nor the box is reached.
 */
#include "gui/HelpLauncher.h"

#include <QDir>
#include <QFile>

#include "gui/DeviceFrame.h"
#include "gui/HelpWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "settings/Settings.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace GuiPrimitives {
namespace {

// Made on first use, so it exists whenever SetUrlOpener is first called. An empty function tests
// false, which is how a null opener leads back to the help window.
std::function<bool(const QUrl&)>& Opener() {
    static std::function<bool(const QUrl&)> opener;
    return opener;
}

}  // namespace

QUrl HelpUrl(const std::string& anchor, const Tessarix::LanguageSetting& interfaceLanguage,
             const std::string& installFolder) {
    const char* file = interfaceLanguage == Tessarix::LanguageKind::Russian ? "tessarixRus.htm"
                                                                            : "tessarixEngl.htm";
    // The folder and the name are joined as they are: "/opt/game/" gives
    // "/opt/game/tessarixEngl.htm", but "/opt/game" would give "/opt/gametessarixEngl.htm".
    QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(installFolder)) +
                                   QString::fromLatin1(file));
    url.setFragment(QString::fromLatin1(anchor.c_str()));
    return url;
}

void HelpLauncher(const std::string& anchor) {
    try {
        const Tessarix::Settings& settings = Tessarix::Settings::Instance();
        const QUrl url = HelpUrl(anchor, settings.InterfaceLanguage(), settings.InstallFolder());
        if (Opener()) {
            Opener()(url);
            return;
        }
        HelpWindow* window = HelpWindow::Current();
        if (window && window->ShowPage(url)) return;
        const Tessarix::TextTable& texts = Tessarix::TextTable::Instance();
        MessageBoxes::Show(DeviceFrame::Current(),
                           Wide(texts.GetText(Tessarix::Text::HelpMissing)) +
                               QDir::toNativeSeparators(url.toLocalFile()),
                           Wide(texts.GetText(Tessarix::Text::Warning)), BoxOk | BoxIconWarning);
    } catch (...) {
        // Help is a convenience: failing to open it must not disturb the game.
    }
}

void SetUrlOpener(std::function<bool(const QUrl&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace GuiPrimitives
