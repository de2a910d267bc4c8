#pragma once
// The program's icon (picture 227) at the sizes desktops ask for.

#include <QIcon>

namespace Tessarix {

// Raises ECreateResource without the picture.
QIcon ProgramIcon();

}  // namespace Tessarix
