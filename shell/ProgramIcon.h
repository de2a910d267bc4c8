#pragma once
// The program's icon (":/icons/tessarix.svg") at the sizes desktops ask for.

#include <QIcon>

namespace Tessarix {

// Raises ECreateResource without the icon.
QIcon ProgramIcon();

}  // namespace Tessarix
