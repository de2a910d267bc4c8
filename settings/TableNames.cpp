/*
 * Turns a board file's name into the name shown to the player, using text numbers for the boards
 * it knows.
 */
#include "settings/TableNames.h"

#include "settings/TextIds.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

struct ShippedTable {
    const char* file;
    int name;
};

constexpr ShippedTable kShipped[] = {
    {"Classic.tbl", Text::ClassicBoard},
    {"Diamond.tbl", Text::DiamondBoard},
    {"Grand.tbl", Text::GrandBoard},
    {"Twin.tbl", Text::TwinBoard},
};

}  // namespace

std::string TableDisplayName(const std::string& file, const TextTable& texts) {
    for (const ShippedTable& shipped : kShipped) {
        if (file == shipped.file) return texts.GetText(shipped.name);
    }
    // "Oval.tbl" gives "Oval"; a name of four characters or fewer stays whole, so ".tbl" is not
    // cut to nothing.
    return file.size() > 4 ? file.substr(0, file.size() - 4) : file;
}

}  // namespace Tessarix
