#include "dialogs/SaveFailure.h"

#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {

using namespace GuiPrimitives;

QString SaveFailureText(const std::string& path, const std::error_code& error) {
    // The path is the file system's bytes, the reason the system's text: neither is Windows-1251.
    return Wide(TextTable::Instance().GetText(Text::CantSaveFile)) + QString::fromLocal8Bit(path) +
           ": " + QString::fromLocal8Bit(error.message()) + ".";
}

void ShowSaveFailure(WindowHandle owner, const std::string& path, const std::error_code& error,
                     const QString& note) {
    MessageBoxes::Show(owner, SaveFailureText(path, error) + note,
                       Wide(TextTable::Instance().GetText(Text::Warning)), BoxOk | BoxIconWarning);
}

}  // namespace Tessarix
