/*
 * Throws each listed exception by value, catches it through the common Exception base and compares
 * its code, text and branch of the hierarchy with a table row.
 */
#include "core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every exception of the family: where it sits, its code and its message.
TEST(Exceptions, FamilyCodesMessagesAndBases) {
    struct Case {
        const char* name;
        // Holds the throw back until the loop calls it inside the try block, and keeps the
        // concrete type in the throw expression.
        std::function<void()> raise;
        int code;
        std::string message;
        // Both flags are false for a type outside the two branches, such as EThread.
        bool isGui;
        bool isGame;
    } cases[] = {
        {"EInit", [] { throw GuiPrimitives::EInit(); }, -202, "", true, false},
        {"EUnimplemented", [] { throw GuiPrimitives::EUnimplemented(); }, -203, "", true, false},
        {"ECreateResource", [] { throw GuiPrimitives::ECreateResource("no memory"); }, -204,
         "no memory", true, false},
        {"EGetClientRect", [] { throw GuiPrimitives::EGetClientRect(); }, -206,
         "Can't take Windows rectangle", true, false},
        {"EMapFile", [] { throw Tessarix::EMapFile("m"); }, -301, "m", false, true},
        {"EDictFile", [] { throw Tessarix::EDictFile("d"); }, -302, "d", false, true},
        {"ESettFile", [] { throw Tessarix::ESettFile(); }, -303, "", false, true},
        {"ENoKey", [] { throw Tessarix::ENoKey(); }, -304, "", false, true},
        {"ETableFile", [] { throw Tessarix::ETableFile("m"); }, -305, "m", false, true},
        {"ERegMissing", [] { throw ERegMissing(); }, -306, "", false, false},
        {"EThread", [] { throw EThread(); }, -1, "", false, false},
        {"ECheck", [] { throw ECheck("Wrong"); }, -3, "Wrong", false, false},
        {"ECheckWord", [] { throw ECheckWord("QZX"); }, -307, "QZX", false, false},
    };
    for (const Case& c : cases) {
        try {
            // Catching by reference keeps the dynamic type; a copy would be cut down to Exception
            // and both casts below would give null.
            c.raise();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Code(), c.code) << c.name;
            EXPECT_EQ(e.Message(), c.message) << c.name;
            // Compares characters, since the two pointers may differ for equal text.
            EXPECT_STREQ(e.what(), c.message.c_str()) << c.name;
            // The pointer form of the cast gives null on a mismatch instead of throwing: EMapFile
            // gives null here and non-null on the next check.
            EXPECT_EQ(dynamic_cast<const GuiPrimitives::EGui*>(&e) != nullptr, c.isGui) << c.name;
            EXPECT_EQ(dynamic_cast<const Tessarix::ETessarix*>(&e) != nullptr, c.isGame) << c.name;
        }
    }
}

}  // namespace
