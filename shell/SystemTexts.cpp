/*
 * Installs or removes Qt's Russian translator to match the interface language; a static pointer is
 * set only while one is installed.
 */
#include "shell/SystemTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Tessarix {

void UseSystemTexts(const LanguageSetting& interfaceLanguage) {
    static std::unique_ptr<QTranslator> russian;
    if (!QCoreApplication::instance()) return;
    if (interfaceLanguage == LanguageKind::Russian) {
        if (russian) return;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            // Kept only after a successful load, so a failed one is tried again at the next call.
            russian = std::move(translator);
        }
    } else if (russian) {
        QCoreApplication::removeTranslator(russian.get());
        russian.reset();
    }
}

}  // namespace Tessarix
