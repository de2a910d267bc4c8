// The dictionaries in data/ as the game will load them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"

namespace Tessarix {
namespace {

// The source folder is compiled in, so the tests find data/ whatever the working directory is.
std::string DataFile(const std::string& name) {
    return std::string(TESSARIX_SOURCE_DIR) + "/data/" + name;
}

struct Shipped {
    const char* file;
    std::vector<const char*> in;   // UTF-8
    std::vector<const char*> out;  // UTF-8
};

const Shipped kShipped[] = {
    {"english.dic",
     // common words, and the short words that word games allow
     {"AT", "CAT", "QUIZ", "ZEBRA", "HOUSE", "JAZZ", "QI", "ZA", "XU", "JO", "XI", "QAT"},
     // names, a contraction, one letter, an accent; abbreviations, units and Roman numerals
     {"LONDON", "ENGLAND", "DONT", "A",  "CAFÉ", "BD", "BK", "CC", "FT",  "GR", "JG",
      "KG",     "KW",      "RM",   "TS", "VV",   "XX", "II", "IV", "XIV", "MCM"}},
    {"russian.dic",
     {"СТОЛ", "КНИГА", "ОКНО", "НОЧЬ", "ЕЖ", "ЕЛКА", "ВРЕМЯ", "КОФЕ"},
     // verbs, adjectives, names, plurals, Ё, a numeral
     {"ЧИТАТЬ", "КРАСНЫЙ", "МОСКВА", "ИВАН", "ЛЮДИ", "ЁЛКА", "ПЯТЬ"}},
};

TEST(ShippedDictionaries, HeaderCountsMatchTheSortedWordsStored) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.file);
        std::ifstream in(DataFile(shipped.file), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // Decoded directly and not through Dictionary, which lowers a count larger than the words
        // stored and so would hide a wrong header.
        const DictionaryFileContents contents = DecodeDictionaryFile(bytes);
        // Without this an empty list would pass the loops below with nothing checked.
        ASSERT_GT(contents.words.size(), 10000u);

        // Indexed by word length, 0 to 25; the two ASSERTs on size keep the index in range.
        std::vector<int> stored(26, 0);
        std::vector<std::string> previous(26);
        for (const std::string& word : contents.words) {
            ASSERT_GE(word.size(), 2u);
            ASSERT_LE(word.size(), 25u);
            // The empty string starts each length and sorts before every word. Strict less rejects
            // repeats as well as disorder, and std::string compares as unsigned bytes, which suits
            // Cyrillic in Windows-1251.
            EXPECT_LT(previous[word.size()], word) << "out of order or repeated";
            previous[word.size()] = word;
            ++stored[word.size()];
        }
        for (int length = 2; length <= 25; ++length) {
            EXPECT_EQ(contents.counts[length], stored[length]) << "length " << length;
        }
    }
}

TEST(ShippedDictionaries, HoldTheWordsAPlayerExpects) {
    for (const Shipped& shipped : kShipped) {
        SCOPED_TRACE(shipped.file);
        Dictionary dictionary;
        dictionary.Load(DataFile(shipped.file));
        // Lookup needs Windows-1251, so the UTF-8 literals are converted first.
        for (const char* word : shipped.in) {
            EXPECT_TRUE(dictionary.Contains(Utf8ToCp1251(word))) << word;
        }
        // ЁЛКА must be absent although ЕЛКА is present: the list spells with Е, and lookup does
        // not treat Ё as Е.
        for (const char* word : shipped.out) {
            EXPECT_FALSE(dictionary.Contains(Utf8ToCp1251(word))) << word;
        }
    }
}

}  // namespace
}  // namespace Tessarix
