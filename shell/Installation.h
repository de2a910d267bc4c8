#pragma once
// The registry reader of the program: the installation as Platform::FindInstallation finds it,
// with the computer's word index cached where that says.

#include "settings/Settings.h"

namespace Tessarix {

InstallRegistry LocateInstallation();

}  // namespace Tessarix
