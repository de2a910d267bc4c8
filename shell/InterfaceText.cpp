#include "shell/InterfaceText.h"

#include "core/Exceptions.h"
#include "gui/WideText.h"
#include "settings/TextTable.h"

namespace Tessarix {

QString InterfaceText(int number) {
    try {
        return GuiPrimitives::Wide(TextTable::Instance().GetText(number));
    } catch (const Exception&) {
        // The text table follows the settings; without them there is only the English table.
        static const TextTable english("english");
        return GuiPrimitives::Wide(english.GetText(number));
    }
}

}  // namespace Tessarix
