// Names the screen shows in the interface language: a computer seat's default name, whichever
// language it was formed in, and the shipped boards; any other name as it was given.

#include <gtest/gtest.h>

#include <string>

#include "core/Cp1251.h"
#include "settings/SeatNames.h"
#include "settings/TableNames.h"
#include "settings/TextTable.h"

namespace Tessarix {
namespace {

struct NameCase {
    const char* given;    // UTF-8
    const char* english;  // shown with the English interface
    const char* russian;  // with the Russian one
};

TEST(ShownNames, AComputersDefaultNameFollowsTheInterfaceLanguage) {
    const NameCase cases[] = {
        {"computer2", "computer2", "компьютер2"},
        {"компьютер1", "computer1", "компьютер1"},
        {"2.computer", "computer2", "компьютер2"},                // the settings' first default
        {"computer2 : 14", "computer2 : 14", "компьютер2 : 14"},  // a status bar caption
        {"Ann", "Ann", "Ann"},
        {"human1", "human1", "human1"},
        {"computer3", "computer3", "computer3"},
        {"computer", "computer", "computer"},
        {"mycomputer2", "mycomputer2", "mycomputer2"},
        {"", "", ""},
    };
    const TextTable english("english");
    const TextTable russian("russian");
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.given);
        const std::string given = Utf8ToCp1251(c.given);
        EXPECT_EQ(ShownCaption(given, english), Utf8ToCp1251(c.english));
        EXPECT_EQ(ShownCaption(given, russian), Utf8ToCp1251(c.russian));
    }
    EXPECT_EQ(ShownSeatName(Utf8ToCp1251("компьютер2"), english), "computer2");
}

TEST(ShownNames, TheShippedBoardsHaveNamesInBothLanguagesOthersTheirFileName) {
    const NameCase cases[] = {
        {"Classic.tbl", "Classic", "Классика"},   {"Diamond.tbl", "Diamond", "Ромб"},
        {"Grand.tbl", "Grand", "Гигант"},         {"Twin.tbl", "Twin", "Близнецы"},
        {"My board.tbl", "My board", "My board"}, {"classic.tbl", "classic", "classic"},
    };
    const TextTable english("english");
    const TextTable russian("russian");
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(TableDisplayName(c.given, english), Utf8ToCp1251(c.english));
        EXPECT_EQ(TableDisplayName(c.given, russian), Utf8ToCp1251(c.russian));
    }
}

}  // namespace
}  // namespace Tessarix
