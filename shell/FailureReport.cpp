/*
 * Shows a program exception to the player and then ends the process.
 */
#include "shell/FailureReport.h"

#include <cstdlib>

#include "gui/MessageBoxes.h"
#include "gui/WideText.h"
#include "settings/TextIds.h"
#include "shell/InterfaceText.h"

namespace Tessarix {

using namespace GuiPrimitives;

QString UiFailureText(const Exception& failure) {
    // The two parts are joined without a separator, so the second text has to bring its own
    // leading space.
    return Wide(failure.Message()) + InterfaceText(Text::WillBeClosed);
}

void ReportUiFailure(const Exception& failure) {
    MessageBoxes::Show(nullptr, UiFailureText(failure), InterfaceText(Text::UnexpectedError),
                       BoxOk | BoxIconError);
    // Runs once the box has returned; objects on the callers' stacks are not destroyed.
    std::exit(0);
}

}  // namespace Tessarix
