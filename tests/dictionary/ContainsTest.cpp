// Contains is a binary search; these cases hold it to the answers of the plain lookup the word
// lists were designed for: walk the bucket and give up at the first candidate whose first byte,
// taken as a signed 8-bit value, is greater than the word's.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"

namespace Tessarix {
namespace {

bool LinearScanWithEarlyStop(std::string_view bucket, std::string_view word) {
    const std::size_t length = word.size();
    for (std::size_t p = 0; p + length <= bucket.size(); p += length) {
        const std::string_view candidate = bucket.substr(p, length);
        if (static_cast<signed char>(candidate[0]) > static_cast<signed char>(word[0])) {
            return false;
        }
        if (candidate == word) return true;
    }
    return false;
}

struct Script {
    const char* name;
    unsigned char first;  // the letters are the bytes first .. first + letters - 1
    int letters;
};
constexpr Script kEnglish{"English", 'A', 26};
constexpr Script kCyrillic{"Cyrillic", 0xC0, 32};  // А to Я in Windows-1251

std::string RandomWord(std::mt19937& random, const Script& script, int length) {
    std::uniform_int_distribution<int> letter(0, script.letters - 1);
    std::string word;
    for (int i = 0; i < length; ++i)
        word += static_cast<char>(script.first + letter(random));
    return word;
}

TEST(DictionaryContains, AgreesWithTheLinearScanOnRandomSortedBuckets) {
    std::mt19937 random(20240611);
    for (const Script& script : {kEnglish, kCyrillic}) {
        for (int length : {2, 3, 5}) {
            for (int size : {0, 1, 2, 7, 150, 600}) {
                SCOPED_TRACE(std::string(script.name) + ", length " + std::to_string(length) +
                             ", " + std::to_string(size) + " words");
                Dictionary dictionary;
                std::vector<std::string> stored;
                for (int i = 0; i < size; ++i) {
                    stored.push_back(RandomWord(random, script, length));
                    dictionary.AddWord(stored.back());
                }
                std::vector<std::string> queries = stored;
                for (int i = 0; i < 400; ++i)
                    queries.push_back(RandomWord(random, script, length));
                // The other script's words: before or after every candidate.
                for (int i = 0; i < 20; ++i) {
                    const Script& other = script.first == kEnglish.first ? kCyrillic : kEnglish;
                    queries.push_back(RandomWord(random, other, length));
                }

                const std::string_view bucket = dictionary.Bucket(length);
                int found = 0;
                for (const std::string& query : queries) {
                    const bool expected = LinearScanWithEarlyStop(bucket, query);
                    ASSERT_EQ(dictionary.Contains(query), expected) << Cp1251ToUtf8(query);
                    found += expected;
                }
                EXPECT_GE(found, size);  // every stored word is found
            }
        }
    }
}

TEST(DictionaryContains, FindsEveryWordOfABucketThatMixesScripts) {
    // User words can put Cyrillic words into an English game's buckets and the other way round.
    // Sorted by unsigned bytes, the Latin words come first; the signed early stop would give up
    // on them (their first bytes are positive, Cyrillic ones negative) and miss every Cyrillic
    // word. The binary search finds them all.
    Dictionary dictionary;
    const std::vector<std::string> words = {"CAT", "DOG", Utf8ToCp1251("КОТ"), "OX",
                                            Utf8ToCp1251("ЯК")};
    for (const std::string& word : words)
        dictionary.AddWord(word);

    const std::string cat = Utf8ToCp1251("КОТ");
    EXPECT_FALSE(LinearScanWithEarlyStop(dictionary.Bucket(3), cat));
    for (const std::string& word : words)
        EXPECT_TRUE(dictionary.Contains(word)) << Cp1251ToUtf8(word);
    EXPECT_FALSE(dictionary.Contains(Utf8ToCp1251("КИТ")));
    EXPECT_FALSE(dictionary.Contains("COW"));
}

}  // namespace
}  // namespace Tessarix
