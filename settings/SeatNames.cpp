/*
 * Puts default computer names into the language of the given text table and passes other names
 * through. ShownCaption cuts the name off a caption and hands it to ShownSeatName, which relies on
 * ComputerSeat to recognise a default.
 */
#include "settings/SeatNames.h"

#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

// The seat digit of a default computer name in either language, or 0.
char ComputerSeat(const std::string& name) {
    // Built once, on the first call; a stored name may come from either language, whatever the
    // interface now uses.
    static const TextTable english("english");
    static const TextTable russian("russian");
    if (name.empty()) return 0;
    const char digit = name.back();
    if (digit != '1' && digit != '2') {
        // The settings' own default: "1.computer", "2.computer".
        if (name.size() > 2 && (name[0] == '1' || name[0] == '2') && name[1] == '.' &&
            name.substr(2) == english.GetText(Text::Computer)) {
            return name[0];
        }
        return 0;
    }
    const std::string stem = name.substr(0, name.size() - 1);
    return stem == english.GetText(Text::Computer) || stem == russian.GetText(Text::Computer)
               ? digit
               : 0;
}

}  // namespace

std::string ShownSeatName(const std::string& name, const TextTable& texts) {
    const char seat = ComputerSeat(name);
    return seat ? texts.GetText(Text::Computer) + seat : name;
}

std::string ShownCaption(const std::string& caption, const TextTable& texts) {
    // The last separator counts, so "A : B : 12" splits into "A : B" and " : 12".
    const std::size_t colon = caption.rfind(" : ");
    if (colon == std::string::npos) return ShownSeatName(caption, texts);
    return ShownSeatName(caption.substr(0, colon), texts) + caption.substr(colon);
}

}  // namespace Tessarix
