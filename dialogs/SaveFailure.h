#pragma once
// Telling the player that one of their files could not be saved, for example
//   Can't save the file /home/ann/.local/share/Quenvale/Tessarix/english.cus: Permission denied.
// in a warning box: the file's path as the system names it and the system's reason, with a
// further line of the caller's when it has one.

#include <QString>

#include <string>
#include <system_error>

#include "gui/Messages.h"

namespace Tessarix {

QString SaveFailureText(const std::string& path, const std::error_code& error);

// Shows the text over `owner` and returns once the player closed the box.
void ShowSaveFailure(GuiPrimitives::WindowHandle owner, const std::string& path,
                     const std::error_code& error, const QString& note = {});

}  // namespace Tessarix
