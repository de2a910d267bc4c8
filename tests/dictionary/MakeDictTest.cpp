// Runs the real makedict program on small word lists.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Cp1251.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

class MakeDict : public ::testing::Test {
protected:
    // Exit status of makedict with these arguments; its standard error goes to errors_.
    int Run(const std::string& arguments) {
        // The program path is quoted for the shell, but arguments goes in as it is, so callers
        // quote their own paths.
        const std::string command = std::string("'") + MAKEDICT_PATH + "' " + arguments + " 2>'" +
                                    dir_.File("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        errors_ = dir_.Read("stderr.txt");
        // system gives a wait status, not an exit code. A run ended by a signal becomes -1, which
        // matches none of the codes the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Leaves an earlier out.dic in place, so a test can see what a run does to an existing file.
    int Make(const std::string& language, const std::string& words) {
        dir_.Write("words.txt", words);
        return Run("--language " + language + " '" + dir_.File("words.txt") + "' '" +
                   dir_.File("out.dic") + "'");
    }
    std::vector<std::string> WordsWritten() {
        return DecodeDictionaryFile(dir_.Read("out.dic")).words;
    }

    TestSupport::TempDir dir_;
    std::string errors_;
};

TEST_F(MakeDict, WritesAnEnglishListUpperCasedSortedAndWithoutRepeats) {
    const std::string list =
        "\xEF\xBB\xBFzebra\r\nCat\ncat\n  ox \n\nat\nit's\nx\nantidisestablishmentarianism\n"
        "na\xC3\xAFve\nb2b\nDOG\n";
    ASSERT_EQ(Make("english", list), 0) << errors_;

    // Words are ordered by length, then by letters, and Cat and cat fold into one CAT. The five
    // skipped are it's, naïve and b2b for their letters, x and the 28-letter word for their
    // length; the empty line is not counted.
    EXPECT_EQ(WordsWritten(), (std::vector<std::string>{"AT", "OX", "CAT", "DOG", "ZEBRA"}));
    EXPECT_NE(errors_.find("skipped 5 words: 3 with letters outside the english alphabet, "
                           "2 shorter than 2 or longer than 25 letters"),
              std::string::npos)
        << errors_;

    Dictionary dictionary;
    dictionary.Load(dir_.File("out.dic"));
    EXPECT_EQ(dictionary.WordCount(3), 2);
    EXPECT_TRUE(dictionary.Contains("ZEBRA"));
    EXPECT_FALSE(dictionary.Contains("X"));
}

TEST_F(MakeDict, WritesARussianListInWindows1251WithYoAsYe) {
    ASSERT_EQ(Make("russian", "ёж\nЕЖ\nстол\nКнига\nЁлка\ncat\nсоло-вей\nїжак\n"), 0) << errors_;

    // ёж and ЕЖ both become ЕЖ, written once. Skipped are the Latin cat, the hyphenated word and
    // їжак, whose first letter Windows-1251 has but the Russian alphabet does not.
    std::vector<std::string> expected;
    for (const char* word : {"ЕЖ", "ЕЛКА", "СТОЛ", "КНИГА"})
        expected.push_back(Utf8ToCp1251(word));
    EXPECT_EQ(WordsWritten(), expected);
    EXPECT_NE(errors_.find("skipped 3 words: 3 with letters outside"), std::string::npos)
        << errors_;
}

TEST_F(MakeDict, RefusesALengthWithMoreWordsThanTheHeaderCanCount) {
    std::string list;
    std::string word = "aaaa";
    // Makes 65536 different words, one more than a 16-bit count can hold.
    for (int i = 0; i <= 0xFFFF; ++i) {
        list += word + "\n";
        for (int k = 3; k >= 0 && ++word[k] > 'z'; --k)
            word[k] = 'a';
    }
    EXPECT_EQ(Make("english", list), 2);
    EXPECT_NE(errors_.find("65536 words of 4 letters"), std::string::npos) << errors_;
    EXPECT_FALSE(std::filesystem::exists(dir_.File("out.dic")));

    list.erase(0, list.find('\n') + 1);  // one word fewer fits
    EXPECT_EQ(Make("english", list), 0) << errors_;
    EXPECT_EQ(DecodeDictionaryFile(dir_.Read("out.dic")).counts[4], 0xFFFF);
}

TEST_F(MakeDict, ReplacesAnExistingFileWhole) {
    dir_.Write("out.dic", std::string(5000, 'x'));
    ASSERT_EQ(Make("english", "ox\n"), 0) << errors_;
    // The new file is 48 header bytes and OX with its line feed, 51 in all; any of the 5000 old
    // bytes left behind would break the comparison.
    EXPECT_EQ(dir_.Read("out.dic"), EncodeDictionaryFile({"OX"}));
}

TEST_F(MakeDict, ReportsBadArgumentsAndUnreadableLists) {
    dir_.Write("words.txt", "ox\n");
    const std::string files = " '" + dir_.File("words.txt") + "' '" + dir_.File("out.dic") + "'";
    // Exit status 2 stands for arguments the program does not accept, 1 for a file it cannot read
    // or write.
    EXPECT_EQ(Run(""), 2);
    EXPECT_NE(errors_.find("usage"), std::string::npos);
    EXPECT_EQ(Run("--language french" + files), 2);
    EXPECT_EQ(Run("--lang english" + files), 2);
    EXPECT_EQ(
        Run("--language english '" + dir_.File("missing.txt") + "' '" + dir_.File("out.dic") + "'"),
        1);
    // A folder given as the word list is a read failure, not an empty list.
    EXPECT_EQ(Run("--language english '" + dir_.Folder() + "' '" + dir_.File("out.dic") + "'"), 1);
    EXPECT_EQ(Run("--language english '" + dir_.File("words.txt") + "' '" +
                  dir_.File("no/such/folder.dic") + "'"),
              1);
    EXPECT_FALSE(std::filesystem::exists(dir_.File("out.dic")));
}

}  // namespace
}  // namespace Tessarix
