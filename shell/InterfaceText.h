#pragma once
// An interface text by number in the interface language, as a QString. Safe before the settings
// exist (the start-up failure boxes): the English text then.

#include <QString>

namespace Tessarix {

QString InterfaceText(int number);

}  // namespace Tessarix
