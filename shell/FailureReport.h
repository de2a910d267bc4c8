#pragma once
// The failure handler of the window procedure: a program exception stopped the handling of a
// message. The player reads the exception's message followed by " Application will be closed."
// under "Unexpected error", and the program ends (exit code 0, static objects destroyed, so the
// settings are saved once more).

#include <QString>

#include "core/Exceptions.h"

namespace Tessarix {

[[noreturn]] void ReportUiFailure(const Exception& failure);

// The box's text for a failure.
QString UiFailureText(const Exception& failure);

}  // namespace Tessarix
