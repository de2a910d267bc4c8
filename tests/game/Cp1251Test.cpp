#include "core/Cp1251.h"

#include <gtest/gtest.h>

namespace Tessarix {
namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf16) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(ToNarrow(ToWide(c)), c) << "byte " << byte;
    }
}

TEST(Cp1251, CyrillicLettersSitWhereTheCodePagePutsThem) {
    struct Case {
        unsigned char byte;
        char16_t wide;
    } cases[] = {
        {0xC0, u'А'}, {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'},
        {0xA8, u'Ё'}, {0xB8, u'ё'}, {0xB9, u'№'}, {'A', u'A'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWide(static_cast<char>(c.byte)), c.wide);
        EXPECT_EQ(static_cast<unsigned char>(ToNarrow(c.wide)), c.byte);
    }
}

TEST(Cp1251, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(ToNarrow(u'中'), '?');
    EXPECT_EQ(ToNarrow(u"Ωx"), "?x");
}

TEST(Cp1251, TextsConvertBetweenUtf8AndTheCodePage) {
    const std::string stol = Utf8ToCp1251("СТОЛ");
    ASSERT_EQ(stol.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(stol[0]), 0xD1);
    EXPECT_EQ(Cp1251ToUtf8(stol), "СТОЛ");
    EXPECT_EQ(ToWide(stol), u"СТОЛ");
    EXPECT_EQ(ToNarrow(u"СТОЛ"), stol);
}

TEST(Cp1251, MalformedUtf8NeverReadsPastTheText) {
    EXPECT_EQ(Utf8ToCp1251("A\xD0"), "A?");  // cut off before its second byte
    EXPECT_EQ(Utf8ToCp1251("\xFF"
                           "B"),
              "?B");  // not a lead byte
    EXPECT_EQ(Utf8ToCp1251("\xD0"
                           "B"),
              "?B");                                   // continuation missing
    EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80"), "?");  // beyond UTF-16's basic plane
}

// A character in more bytes than it takes is refused, byte by byte: "/" or a Cyrillic letter
// smuggled past a check made on the raw text. The shortest forms still read.
TEST(Cp1251, OverlongFormsAndSurrogatesAreMalformed) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"\xC0\xAF", "??"},            // "/" in two bytes
        {"\xC1\x81", "??"},            // "A" in two bytes
        {"\xE0\x80\xAF", "???"},       // "/" in three
        {"\xE0\x90\x90", "???"},       // Cyrillic А (U+0410) in three
        {"\xF0\x80\x80\xAF", "????"},  // "/" in four
        {"\xED\xA0\x80", "???"},       // a lone surrogate
        {"\xD0\x90/", "\xC0/"},        // А and "/" as they should be
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.expected) << c.utf8;
}

}  // namespace
}  // namespace Tessarix
