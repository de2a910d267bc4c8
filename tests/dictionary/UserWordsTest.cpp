/*
 * Checks the player's own word lists: text files read by ReadUserWords, merged into a Dictionary
 * by LoadUserWords, extended by AppendUserWord and rewritten by WriteUserWords. The fixture writes
 * and loads a small general dictionary; tests then put a .cus file beside it and compare the
 * file's bytes, the words read or the dictionary's buckets. The writers are held to two rules: a
 * word that is written reads back as the same word, and a write that fails leaves the old list as
 * it was.
 */
#include "dictionary/UserWords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// Finds the word by walking WordCount and WordAt, so it would disagree with Contains if a merge
// updated the stored bytes but not the count.
bool Enumerates(const Dictionary& dictionary, std::string_view word) {
    const int length = static_cast<int>(word.size());
    for (int i = 0; i < dictionary.WordCount(length); ++i) {
        if (dictionary.WordAt(length, i) == word) return true;
    }
    return false;
}

class UserWords : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("english.dic", EncodeDictionaryFile({"AT", "BAT", "CAT", "DOG"}));
        dictionary_.Load(dir_.File("english.dic"));
    }
    TestSupport::TempDir dir_;
    Dictionary dictionary_;
};

TEST_F(UserWords, MergedWordsAreFoundByLookupAndByEnumeration) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"line feeds", "ZAX\nQOPH\n\nCWM\n"},
        {"carriage returns and line feeds", "ZAX\r\nQOPH\r\n\r\nCWM\r\n"},
        {"a last line without its end", "ZAX\nQOPH\n\nCWM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.Write("english.cus", c.text);
        // A new dictionary for each case, since merged words would add up and repeats are kept.
        Dictionary dictionary;
        dictionary.Load(dir_.File("english.dic"));
        LoadUserWords(dictionary, dir_.File("english.cus"));

        // CWM lands between CAT and DOG, and ZAX at the end. Each case gives the same bytes, so
        // neither a carriage return nor the empty line reached the bucket.
        EXPECT_EQ(dictionary.Bucket(3), "BATCATCWMDOGZAX");
        EXPECT_EQ(dictionary.WordCount(3), 5);
        EXPECT_EQ(dictionary.WordCount(4), 1);
        for (const char* word : {"ZAX", "QOPH", "CWM", "CAT"}) {
            EXPECT_TRUE(dictionary.Contains(word)) << word;
            EXPECT_TRUE(Enumerates(dictionary, word)) << word;
        }
        EXPECT_EQ(dictionary.WordCount(0), 0);  // the empty line stored nothing
    }
}

TEST_F(UserWords, TheListReadsInFileOrderAsTheLinesStand) {
    using Words = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string text;
        Words words;
    } cases[] = {
        {"unsorted, with an empty line", "ZAX\nCWM\n\nQOPH\n", {"ZAX", "CWM", "QOPH"}},
        {"carriage returns and line feeds", "ZAX\r\n\r\nCWM\r\n", {"ZAX", "CWM"}},
        {"carriage returns alone", "ZAXX\rQOPHX\r", {"ZAXX", "QOPHX"}},
        {"an extra carriage return", "QOPHX\r\r\nZAX\n", {"QOPHX", "ZAX"}},
        {"a carriage return inside a line", "AB\rCD", {"AB", "CD"}},
        {"a line feed before a carriage return", "AB\n\rCD\n\r", {"AB", "CD"}},
        {"the longest line kept, the next longer skipped",
         std::string(255, 'L') + "\n" + std::string(256, 'M') + "\nZAX",
         {std::string(255, 'L'), "ZAX"}},
        {"a last line without its end", "ZAX\nCWM", {"ZAX", "CWM"}},
        {"lower case and a word too long for a game",
         "zax\n" + std::string(26, 'L'),
         {"zax", std::string(26, 'L')}},
        {"empty", "", {}},
    };
    // Either a carriage return or a line feed ends a line, and empty lines are dropped, so a word
    // followed by two carriage returns and a line feed reads as one word. The reader's own limit
    // is 255 bytes; it leaves lower case and words above the dictionary's 25 letters as they are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir_.Write("english.cus", c.text);
        EXPECT_EQ(ReadUserWords(dir_.File("english.cus")), c.words);
    }
    EXPECT_EQ(ReadUserWords(dir_.File("missing.cus")), Words{});
}

TEST_F(UserWords, EveryWordReadIsWrittenBackWhateverEndsTheLines) {
    // Lists as other systems, editors and damage leave them.
    const std::string cases[] = {
        "ZAXX\rQOPHX\r",
        "QOPHX\r\r\nCWM\r\n",
        "AB\rCD",
        "ZAX\n\n\r\r\n\nQOPH",
        std::string("NUL\0INSIDE\nZAX\n", 15),
        "\xC0\xC1\r\xFF\xFE\n",
        std::string(1 << 20, 'H') + "\rZAX\r",
    };
    for (const std::string& text : cases) {
        // Only the first 40 bytes, since one case is over a megabyte.
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        dir_.Write("english.cus", text);
        const std::vector<std::string> read = ReadUserWords(dir_.File("english.cus"));
        for (const std::string& word : read)
            EXPECT_EQ(word.find_first_of("\r\n"), std::string::npos);
        ASSERT_TRUE(WriteUserWords(dir_.File("english.cus"), read));
        // Words are compared, not bytes, because the rewrite may change the line ends. The
        // megabyte line is above the reader's 255 bytes and so is already absent from read.
        EXPECT_EQ(ReadUserWords(dir_.File("english.cus")), read);
    }
}

TEST_F(UserWords, MergingManyAtOnceStoresWhatAddingOneByOneStores) {
    std::vector<std::string> words = {
        "ZAX", "CAT", "QOPH", "AT", "CAT", "A", std::string(26, 'L'), std::string(25, 'L'),
        "BAT", "AAA", "ZZZZ", "CWM"};
    // Adding one by one is the reference: a single AddWords call must give the same buckets and
    // counts for unsorted input with repeats and with words of 1 and 26 letters.
    Dictionary oneByOne;
    oneByOne.Load(dir_.File("english.dic"));
    for (const std::string& word : words)
        oneByOne.AddWord(word);
    Dictionary atOnce;
    atOnce.Load(dir_.File("english.dic"));
    const auto revision = atOnce.Revision();
    atOnce.AddWords(words);

    EXPECT_NE(atOnce.Revision(), revision);
    for (int length = 0; length <= Dictionary::kLongestWord + 1; ++length) {
        EXPECT_EQ(atOnce.Bucket(length), oneByOne.Bucket(length)) << length;
        EXPECT_EQ(atOnce.WordCount(length), oneByOne.WordCount(length)) << length;
    }
    // Nine words: three from the file and six from the list, with BAT twice and CAT three times.
    EXPECT_EQ(atOnce.Bucket(3), "AAABATBATCATCATCATCWMDOGZAX");
}

TEST_F(UserWords, LinesOutsideTwoToTwentyFiveLettersAreNotStored) {
    dir_.Write("english.cus", "A\n" + std::string(26, 'L') + "\n" + std::string(25, 'L') + "\n");
    LoadUserWords(dictionary_, dir_.File("english.cus"));
    EXPECT_EQ(dictionary_.WordCount(1), 0);
    EXPECT_EQ(dictionary_.WordCount(25), 1);
    EXPECT_FALSE(dictionary_.Contains(std::string(26, 'L')));
}

TEST_F(UserWords, AWordAlsoInTheGeneralListIsStoredTwiceAndStillFound) {
    dir_.Write("english.cus", "CAT\n");
    LoadUserWords(dictionary_, dir_.File("english.cus"));
    EXPECT_EQ(dictionary_.Bucket(3), "BATCATCATDOG");
    EXPECT_EQ(dictionary_.WordCount(3), 4);
    EXPECT_TRUE(dictionary_.Contains("CAT"));
    EXPECT_TRUE(dictionary_.Contains("DOG"));
}

TEST_F(UserWords, AMissingFileMergesNothing) {
    LoadUserWords(dictionary_, dir_.File("english.cus"));
    EXPECT_EQ(dictionary_.Bucket(3), "BATCATDOG");
    EXPECT_EQ(dictionary_.WordCount(3), 3);
}

TEST_F(UserWords, AnAppendedWordCountsInTheNextGame) {
    const std::string path = dir_.File("russian.cus");
    const std::string kot = Utf8ToCp1251("КОТ");
    AppendUserWord(path, "ZAX");
    AppendUserWord(path, kot);
    // The first append creates the file, and words go in as given, in the order of the calls.
    EXPECT_EQ(dir_.Read("russian.cus"), "ZAX\n" + kot + "\n");

    Dictionary nextGame;
    nextGame.Load(dir_.File("english.dic"));
    LoadUserWords(nextGame, path);
    EXPECT_TRUE(nextGame.Contains("ZAX"));
    EXPECT_TRUE(nextGame.Contains(kot));
}

TEST_F(UserWords, AppendingAfterALastLineWithoutItsEndKeepsThatWordWhole) {
    for (const std::string& before : {std::string("QOPH"), std::string("QOPH\r")}) {
        dir_.Write("english.cus", before);
        AppendUserWord(dir_.File("english.cus"), "ZAX");
        // Without the added line feed the two words would run together as QOPHZAX. After a lone
        // carriage return it completes the pair.
        EXPECT_EQ(dir_.Read("english.cus"), before + "\nZAX\n");

        Dictionary dictionary;
        LoadUserWords(dictionary, dir_.File("english.cus"));
        EXPECT_TRUE(dictionary.Contains("QOPH"));
        EXPECT_TRUE(dictionary.Contains("ZAX"));
    }
}

TEST_F(UserWords, AnAppendCutShortLeavesTheListAsItWas) {
    // Half a word left at the end would be read back as a word of its own.
    for (const std::string& before : {std::string("QOPH\n"), std::string("QOPH")}) {
        dir_.Write("english.cus", before);
        {
            // Room for two more bytes: enough for ZA when the list ends in a line feed, or for a
            // line feed and Z when it does not. The limit ends with this block, before the file is
            // read and the next case is written.
            const TestSupport::FileSizeLimit fullDisk(before.size() + 2);
            ASSERT_TRUE(fullDisk.Active());
            AppendUserWord(dir_.File("english.cus"), "ZAX");
        }
        EXPECT_EQ(dir_.Read("english.cus"), before);
    }
}

TEST_F(UserWords, ARewrittenListReadsBackAndAnInterruptedRewriteKeepsTheOldOne) {
    const std::string path = dir_.File("english.cus");
    // The empty word and the one with a line feed inside are left out, since neither would read
    // back as itself; the call still succeeds.
    ASSERT_TRUE(WriteUserWords(path, {"CWM", "", "QOPH\nX", "ZAX"}));
    EXPECT_EQ(dir_.Read("english.cus"), "CWM\nZAX\n");

    bool written = true;
    {
        // The new list needs 13 bytes and gets 5, so the write stops inside QOPH.
        const TestSupport::FileSizeLimit fullDisk(5);
        ASSERT_TRUE(fullDisk.Active());
        written = WriteUserWords(path, {"CWM", "QOPH", "ZAX"});
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(dir_.Read("english.cus"), "CWM\nZAX\n");
    // A third entry would be a leftover of the failed rewrite.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()),
                            std::filesystem::directory_iterator()),
              2)
        << "only the dictionary and the list";
}

TEST_F(UserWords, AppendingWritesNothingItCouldNotReadBackAndNeverThrows) {
    dir_.Write("english.cus", "ZAX\n");
    AppendUserWord(dir_.File("english.cus"), "");
    // Written as it stands this would read back as two words, so the whole word is refused, not
    // cut at the line feed.
    AppendUserWord(dir_.File("english.cus"), "QOPH\nCWM");
    EXPECT_EQ(dir_.Read("english.cus"), "ZAX\n");

    AppendUserWord(dir_.File("no-such-folder/english.cus"), "ZAX");  // fails silently
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "no-such-folder"));
}

}  // namespace
}  // namespace Tessarix
