/*
 * Checks the table that gives the program's texts by number in English or Russian. A table starts
 * in the language named by a string and can be switched later; Russian texts come back in the
 * 8-bit code page, so the UTF-8 literals here are converted before they are compared.
 */
#include "settings/TextTable.h"

#include <gtest/gtest.h>

#include "core/Cp1251.h"

namespace Tessarix {
namespace {

TEST(TextTable, EveryNumberHasBothTexts) {
    // The numbers have gaps, so they are listed one by one. A new text has to be added here to be
    // covered.
    const int numbers[] = {50000, 50001, 50002, 50003, 50004, 50005, 50006, 50007, 50008, 50009,
                           50010, 50011, 50012, 50013, 50014, 50015, 50016, 50017, 50018, 50019,
                           50020, 50021, 50022, 50023, 50028, 50029, 50031, 50038, 50039, 50040,
                           50041, 50043, 50044, 50046, 50047, 50048, 50049, 50050, 50051, 50052,
                           50053, 50054, 50055, 50056, 50057, 50058, 50059, 50067, 50300};
    TextTable english("english");
    TextTable russian("russian");
    for (int number : numbers) {
        EXPECT_FALSE(english.GetText(number).empty()) << number;
        EXPECT_FALSE(russian.GetText(number).empty()) << number;
        // Equal texts would mean that one language was never translated.
        EXPECT_NE(english.GetText(number), russian.GetText(number)) << number;
        // A line break is never followed by a blank: the box would show the line indented.
        EXPECT_EQ(english.GetText(number).find("\n "), std::string::npos) << number;
        EXPECT_EQ(russian.GetText(number).find("\n "), std::string::npos) << number;
    }
}

// The blanks at the ends matter: "Word " and " is absent in dictionary" are pieces to be put
// around a word.
TEST(TextTable, SampleTextsInBothLanguages) {
    struct Case {
        int number;
        const char* english;
        const char* russianUtf8;
    } cases[] = {
        {50017, "Word ", "Слово "},
        {50018, " is absent in dictionary", " отсутствует в словаре"},
        {50023, "'s turn", " сейчас ходит"},
        {50050, "\nDo you want to add this word to the dictionary?",
         "\nВы хотите добавить слово в словарь?"},
        {50059, "The game will be finished.\nDo you want to edit dictionary anyway?",
         "Игра будет завершена.\nВы уверены, что хотите продолжить редактировать словарь?"},
        {50005, "Chips in hand", "Фишек на руках"},
        {50019, "Words don't tie together", "Слова на поле должны пересекаться"},
        {50020, "Incorrect use of joker", "Неверное использование джокера"},
        {50022, " is repeated", " повторяется"},
        {50058, "Word is too small", "Слово слишком короткое"},
        {50067, "friendship", "дружба"},
    };
    TextTable table("english");
    // One table serves all cases, so each pass also checks switching in both directions.
    for (const Case& c : cases) {
        table.SetLanguage(LanguageKind::English);
        EXPECT_EQ(table.GetText(c.number), c.english);
        table.SetLanguage(LanguageKind::Russian);
        EXPECT_EQ(table.GetText(c.number), Utf8ToCp1251(c.russianUtf8));  // 8-bit, as stored
    }
}

// Any other name gives Russian, even the empty one. The game's letters follow the opposite rule,
// where only "russian" exactly selects Russian.
TEST(TextTable, OnlyEnglishExactlyIsEnglish) {
    for (const char* language : {"", "English", "russian", "german"}) {
        TextTable table(language);
        EXPECT_EQ(table.GetText(50031), Utf8ToCp1251("Неверный ход")) << language;
    }
    TextTable table("russian");
    table.SetLanguage(LanguageKind::English);
    EXPECT_EQ(table.GetText(50031), "Wrong move");
    EXPECT_EQ(table.Language(), "english");
}

// 50024 lies in a gap between used numbers and 0 far outside them; neither may throw.
TEST(TextTable, UnknownNumbersGiveTheEmptyText) {
    for (const char* language : {"english", "russian"}) {
        TextTable table(language);
        EXPECT_EQ(table.GetText(50024), "");
        EXPECT_EQ(table.GetText(0), "");
    }
}

}  // namespace
}  // namespace Tessarix
