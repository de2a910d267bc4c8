#pragma once
// What identifies the running program: the main window's title and class name, which also name
// the single-instance check, and the main window's handle once it is shown.

#include <QString>

#include "gui/Messages.h"

namespace Tessarix {

struct InstanceInfo {
    QString title = QStringLiteral("Vellora");
    QString className = QStringLiteral("VelloraGame");
    GuiPrimitives::WindowHandle mainWindow = nullptr;

    static InstanceInfo& Instance();
};

}  // namespace Tessarix
