/*
 * Checks how Dictionary loads word files, looks words up, enumerates them and takes new ones. The
 * loading tests build well-formed bytes with EncodeDictionaryFile and damaged ones with
 * RawDictionaryFile, byte edits or random data, then write them to a temporary folder and load
 * them from there. The other tests start from an empty Dictionary and use AddWord. Expectations
 * compare views of the same data: Bucket for the stored bytes, WordCount with WordAt for
 * enumeration, and Contains for lookup.
 */
#include "dictionary/Dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "RawDictionaryFile.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/DictionaryFile.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// Walks WordCount and WordAt, not Bucket, so a header count lower than the number of stored words
// shortens the result. Each word is copied into a string of its own.
std::vector<std::string> Enumerate(const Dictionary& dictionary, int length) {
    std::vector<std::string> words;
    for (int i = 0; i < dictionary.WordCount(length); ++i) {
        words.emplace_back(dictionary.WordAt(length, i));
    }
    return words;
}

class DictionaryLoad : public ::testing::Test {
protected:
    // Every call overwrites the same test.dic, so a test can load several contents in a loop.
    Dictionary LoadFile(const std::string& contents) {
        dir_.Write("test.dic", contents);
        Dictionary dictionary;
        dictionary.Load(dir_.File("test.dic"));
        return dictionary;
    }
    TestSupport::TempDir dir_;
};

TEST_F(DictionaryLoad, ReadsAFileWrittenByTheEncoder) {
    const std::string kot = Utf8ToCp1251("КОТ");
    const std::string stol = Utf8ToCp1251("СТОЛ");
    const Dictionary dictionary =
        LoadFile(EncodeDictionaryFile({"AT", "OX", "BAT", "CAT", kot, "ZEBRA", stol}));

    EXPECT_EQ(dictionary.Path(), dir_.File("test.dic"));
    EXPECT_EQ(Enumerate(dictionary, 2), (std::vector<std::string>{"AT", "OX"}));
    EXPECT_EQ(Enumerate(dictionary, 3), (std::vector<std::string>{"BAT", "CAT", kot}));
    EXPECT_EQ(dictionary.Bucket(4), stol);
    EXPECT_EQ(dictionary.WordCount(5), 1);
    EXPECT_EQ(dictionary.WordCount(6), 0);
    for (const char* word : {"AT", "CAT", "ZEBRA"})
        EXPECT_TRUE(dictionary.Contains(word));
    EXPECT_TRUE(dictionary.Contains(kot));
    EXPECT_TRUE(dictionary.Contains(stol));
    for (const std::string word : {"A", "AN", "CAB", "CATS", "", "AAAAAAAAAAAAAAAAAAAAAAAAAA"}) {
        EXPECT_FALSE(dictionary.Contains(word)) << word;
    }
}

TEST_F(DictionaryLoad, ReplacesWhatWasLoadedBefore) {
    dir_.Write("first.dic", EncodeDictionaryFile({"AT", "CAT"}));
    dir_.Write("second.dic", EncodeDictionaryFile({"OX"}));
    Dictionary dictionary;
    dictionary.Load(dir_.File("first.dic"));
    dictionary.AddWord("DOG");
    // The second file has no three-letter words, so Load must empty that bucket too, dropping CAT
    // from the first file and DOG from AddWord.
    dictionary.Load(dir_.File("second.dic"));
    EXPECT_EQ(Enumerate(dictionary, 2), std::vector<std::string>{"OX"});
    EXPECT_EQ(dictionary.WordCount(3), 0);
    EXPECT_FALSE(dictionary.Contains("CAT"));
    EXPECT_FALSE(dictionary.Contains("DOG"));
}

TEST_F(DictionaryLoad, AFileThatCannotBeOpenedThrowsEDictFileNamingThePath) {
    // A folder that bears the file's name exists but cannot be read as a file; it must give the
    // same error as the missing russian.dic.
    std::filesystem::create_directory(dir_.Path() / "english.dic");
    for (const std::string& path : {dir_.File("russian.dic"), dir_.File("english.dic")}) {
        Dictionary dictionary;
        try {
            dictionary.Load(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EDictFile& error) {
            EXPECT_EQ(error.Code(), -302);
            EXPECT_NE(error.Message().find(path), std::string::npos) << error.Message();
        }
    }
}

// The message is game text (Windows-1251): a Cyrillic folder in the path is converted to it.
TEST_F(DictionaryLoad, AMissingFileInACyrillicFolderIsNamedInGameText) {
    std::filesystem::create_directory(dir_.Path() / "Игры");
    const std::string path = dir_.File("Игры") + "/russian.dic";
    try {
        Dictionary().Load(path);
        FAIL();
    } catch (const EDictFile& error) {
        EXPECT_NE(error.Message().find(Utf8ToCp1251(path)), std::string::npos);
        EXPECT_NE(Cp1251ToUtf8(error.Message()).find(path), std::string::npos);
    }
}

TEST_F(DictionaryLoad, LinesOfTheWrongLengthAreSkippedWithoutCorrectingTheCounts) {
    // Six lines go in and three are stored: A, the empty line and the 26 letters fall outside 2 to
    // 25.
    const std::string longLine(26, 'Q');
    const Dictionary dictionary =
        LoadFile(RawDictionaryFile({{2, 1}, {3, 2}}, "A\nAT\n\n" + longLine + "\nCAT\nDOG\n"));
    EXPECT_EQ(Enumerate(dictionary, 2), std::vector<std::string>{"AT"});
    EXPECT_EQ(Enumerate(dictionary, 3), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_FALSE(dictionary.Contains("A"));
    EXPECT_FALSE(dictionary.Contains(longLine));
    for (int length = 2; length <= 25; ++length) {
        // A bucket is its words laid end to end without separators, so one stray byte would shift
        // every word after it.
        EXPECT_EQ(dictionary.Bucket(length).size() % length, 0u);
    }
}

TEST_F(DictionaryLoad, CountsThatDisagreeWithTheWordsNeverReachPastABucket) {
    struct Case {
        const char* what;
        std::map<int, int> header;
        std::string text;
        std::vector<std::string> threes;  // what enumeration of length 3 gives
    } cases[] = {
        {"header promises more", {{3, 60000}, {4, 9}}, "BAT\nCAT\n", {"BAT", "CAT"}},
        {"header promises fewer", {{3, 1}}, "BAT\nCAT\nDOG\n", {"BAT"}},
        {"header says nothing", {}, "BAT\nCAT\n", {}},
        {"no words at all", {{3, 65535}}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Dictionary dictionary = LoadFile(RawDictionaryFile(c.header, c.text));
        EXPECT_EQ(Enumerate(dictionary, 3), c.threes);
        EXPECT_EQ(dictionary.WordCount(4), 0);
        // 65534 is the last index a header count of 65535 would allow, far past what these cases
        // store.
        EXPECT_TRUE(dictionary.WordAt(3, 65534).empty());
        // Lookup goes by the stored words and not by the count: with a header count of 1,
        // enumeration stops at BAT while CAT is still found.
        EXPECT_EQ(dictionary.Contains("CAT"), c.text.find("CAT") != std::string::npos);
    }
}

TEST_F(DictionaryLoad, ShortOrEmptyFilesLoadAsEmptyDictionaries) {
    const std::string full = EncodeDictionaryFile({"AT", "CAT"});
    // The header takes 48 bytes, two for each length from 2 to 25. Sizes up to 47 cut it short; 48
    // keeps it whole, so its counts of 1 for lengths 2 and 3 meet a body without words and must
    // come out as 0.
    for (std::size_t size : {0, 1, 5, 47, 48}) {
        SCOPED_TRACE(size);
        const Dictionary dictionary = LoadFile(full.substr(0, size));
        for (int length = 0; length <= 26; ++length) {
            EXPECT_EQ(dictionary.WordCount(length), 0);
            EXPECT_TRUE(dictionary.Bucket(length).empty());
        }
        EXPECT_FALSE(dictionary.Contains("AT"));
    }
}

TEST_F(DictionaryLoad, ALastLineCutOffBeforeItsLineFeedIsNotStored) {
    std::string file = EncodeDictionaryFile({"AT", "CAT", "ZEBRAS"});
    file.resize(file.size() - 2);  // "ZEBRAS\n" cut to "ZEBRA"
    const Dictionary dictionary = LoadFile(file);
    EXPECT_TRUE(dictionary.Contains("CAT"));
    // ZEBRA has a valid length, so only the missing line feed shows that it is a fragment.
    EXPECT_FALSE(dictionary.Contains("ZEBRA"));
    EXPECT_FALSE(dictionary.Contains("ZEBRAS"));
    EXPECT_EQ(dictionary.WordCount(6), 0);  // the header's 1 is clamped to what was stored
}

TEST_F(DictionaryLoad, AnUnsortedHandMadeBucketIsSortedSoEveryWordIsFound) {
    const Dictionary dictionary = LoadFile(RawDictionaryFile({{3, 4}}, "DOG\nCAT\nEMU\nBAT\n"));
    EXPECT_EQ(dictionary.Bucket(3), "BATCATDOGEMU");
    for (const char* word : {"BAT", "CAT", "DOG", "EMU"})
        EXPECT_TRUE(dictionary.Contains(word));
}

TEST_F(DictionaryLoad, AWrongKeyGivesWordsThatNeverMatch) {
    std::string file = EncodeDictionaryFile({"AT", "CAT", "DOG", "HORSE"});
    // The same list scrambled with another key: XOR the body once more with a different one.
    for (std::size_t i = kDictionaryHeaderSize; i < file.size(); ++i)
        file[i] ^= "K3y!x"[i % 5];
    // The loop left the header alone, so the counts still promise words while the body now reads
    // as other bytes.
    const Dictionary dictionary = LoadFile(file);
    for (const char* word : {"AT", "CAT", "DOG", "HORSE"})
        EXPECT_FALSE(dictionary.Contains(word));
    for (int length = 2; length <= 25; ++length) {
        for (const std::string& word : Enumerate(dictionary, length)) {
            EXPECT_EQ(word.size(), static_cast<std::size_t>(length));
        }
    }
}

TEST_F(DictionaryLoad, RandomBytesNeverLetEnumerationLeaveABucket) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 50; ++round) {
        // Sizes run from 48 bytes, a header with no body, to 48 + 49 * 40 = 2008.
        std::string file(48 + round * 40, '\0');
        for (char& c : file)
            c = static_cast<char>(byte(random));
        // Plenty of line feeds once unscrambled, so that words of many lengths appear.
        for (std::size_t i = 48; i < file.size(); i += 1 + byte(random) % 12) {
            // The reader undoes the scrambling with the same XOR, so this byte comes out as a line
            // feed. The key index counts from the start of the body, which is why 48 is
            // subtracted. Steps of 1 to 12 leave 0 to 11 random bytes between planted feeds.
            file[i] = static_cast<char>('\n' ^ kDictionaryKey[(i - 48) % 5]);
        }
        const Dictionary dictionary = LoadFile(file);
        for (int length = 2; length <= 25; ++length) {
            const int count = dictionary.WordCount(length);
            ASSERT_LE(static_cast<std::size_t>(count) * length, dictionary.Bucket(length).size());
            for (int i = 0; i < count; ++i) {
                const std::string_view word = dictionary.WordAt(length, i);
                ASSERT_EQ(word.size(), static_cast<std::size_t>(length));
                // Random words can hold bytes above 0x7F, so sorting and lookup must agree on the
                // order of such bytes.
                ASSERT_TRUE(dictionary.Contains(word));
            }
        }
    }
}

TEST(DictionaryWords, AddWordKeepsTheBucketSortedAndCounts) {
    Dictionary dictionary;
    for (const char* word : {"DOG", "BAT", "COW"})
        dictionary.AddWord(word);
    const int before = dictionary.WordCount(3);

    dictionary.AddWord("CAT");

    // The bucket was BATCOWDOG; CAT goes in at byte 3 and moves the rest up, so it becomes word 1.
    EXPECT_EQ(dictionary.Bucket(3), "BATCATCOWDOG");
    EXPECT_EQ(dictionary.WordCount(3), before + 1);
    EXPECT_EQ(dictionary.WordAt(3, 1), "CAT");
    // A word whose first letter sorts before every candidate.
    EXPECT_FALSE(dictionary.Contains("ANT"));
    EXPECT_FALSE(dictionary.Contains("ZOO"));
}

// Repeats are kept, not merged: the count goes from 3 to 4, and DOG, now three bytes further on,
// must still be found.
TEST(DictionaryWords, ATwinGoesAfterTheWordItRepeats) {
    Dictionary dictionary;
    for (const char* word : {"BAT", "CAT", "DOG"})
        dictionary.AddWord(word);
    dictionary.AddWord("CAT");
    EXPECT_EQ(dictionary.Bucket(3), "BATCATCATDOG");
    EXPECT_EQ(dictionary.WordCount(3), 4);
    EXPECT_TRUE(dictionary.Contains("CAT"));
    EXPECT_TRUE(dictionary.Contains("DOG"));
}

TEST(DictionaryWords, CyrillicSortsAfterLatinAsUnsignedBytes) {
    Dictionary dictionary;
    const std::string yak = Utf8ToCp1251("ЯК");
    const std::string ah = Utf8ToCp1251("АХ");
    for (const std::string& word : {yak, std::string("OX"), ah, std::string("AT")}) {
        dictionary.AddWord(word);
    }
    // А is 0xC0 in Windows-1251. Compared as signed char it would be negative and sort before
    // Latin A, 0x41; as unsigned bytes the order is AT, OX, АХ, ЯК.
    EXPECT_EQ(dictionary.Bucket(2), "ATOX" + ah + yak);
}

TEST(DictionaryWords, WordsOutsideTwoToTwentyFiveLettersAreNotStored) {
    Dictionary dictionary;
    for (const std::string& word : {std::string(), std::string("A"), std::string(26, 'B')}) {
        dictionary.AddWord(word);
    }
    dictionary.AddWord(std::string(25, 'C'));
    for (int length = 0; length <= 24; ++length)
        EXPECT_EQ(dictionary.WordCount(length), 0);
    EXPECT_EQ(dictionary.WordCount(25), 1);
    EXPECT_EQ(dictionary.WordCount(26), 0);
    EXPECT_TRUE(dictionary.Contains(std::string(25, 'C')));
}

TEST(DictionaryWords, WordAtOutsideTheBucketIsEmpty) {
    Dictionary dictionary;
    dictionary.AddWord("CAT");
    EXPECT_EQ(dictionary.WordAt(3, 0), "CAT");
    // One past the end, a negative index, an empty bucket and lengths that have no bucket. With 1
    // << 30 the byte offset would be 3 * 2^30, more than a 32-bit int holds.
    for (const auto& [length, index] : std::vector<std::pair<int, int>>{
             {3, 1}, {3, -1}, {2, 0}, {0, 0}, {1, 0}, {26, 0}, {-3, 0}, {3, 1 << 30}}) {
        EXPECT_TRUE(dictionary.WordAt(length, index).empty()) << length << ", " << index;
    }
}

TEST(DictionaryWords, CountsGoBeyondTheFilesSixteenBits) {
    Dictionary dictionary;
    std::string word = "AAAA";
    for (int i = 0; i <= 0xFFFF; ++i) {  // ascending, so every word goes at the end
        dictionary.AddWord(word);
        // Counts up like an odometer: AAAZ steps past Z, resets to A and carries, giving AABA.
        // Four letters give 456976 combinations, so 65536 words never repeat.
        for (int k = 3; k >= 0 && ++word[k] > 'Z'; --k)
            word[k] = 'A';
    }
    EXPECT_EQ(dictionary.WordCount(4), 0x10000);
    // The last word starts at byte 65535 * 4 = 262140 of 262144, so the rest of the bucket is
    // exactly that word.
    EXPECT_EQ(dictionary.WordAt(4, 0xFFFF), dictionary.Bucket(4).substr(0xFFFF * 4));
}

}  // namespace
}  // namespace Tessarix
