// The word index's cache file: a game start reads the index from it when it was made from the
// same words, and builds (and rewrites it) when the words changed or the file is damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "TestBoards.h"
#include "ai/WordIndex.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// The same tree: every node alike, and every twin list.
void ExpectSameTree(const WordIndex& a, const WordIndex& b) {
    ASSERT_EQ(a.NodeCount(), b.NodeCount());
    for (std::uint32_t n = 0; n < a.NodeCount(); ++n) {
        const WordIndex::Node& x = a.At(n);
        const WordIndex::Node& y = b.At(n);
        ASSERT_EQ(x.childMask, y.childMask) << n;
        ASSERT_EQ(x.firstChild, y.firstChild) << n;
        ASSERT_EQ(x.lengthsBelow, y.lengthsBelow) << n;
        ASSERT_EQ(x.word, y.word) << n;
        if (x.word & WordIndex::kTwins) {
            const auto p = a.Twins(x.word & ~WordIndex::kTwins);
            const auto q = b.Twins(y.word & ~WordIndex::kTwins);
            ASSERT_TRUE(std::equal(p.begin(), p.end(), q.begin(), q.end())) << n;
        }
    }
}

TEST(WordIndexCache, IsReadBackForTheSameWordsAndRebuiltOtherwise) {
    TestSupport::TempDir folder;
    const std::string cache = folder.File("english.dic.index");
    const std::vector<std::string> words = {"AT", "CAT", "CATS", "CAT", "SCAT", "TA", "ZA"};
    Dictionary first = Testing::MakeDictionary(words);
    const WordIndex built(first, LetterSet::English());
    ASSERT_FALSE(std::filesystem::exists(cache));
    auto written = WordIndex::Cached(first, LetterSet::English(), cache);
    ASSERT_TRUE(std::filesystem::exists(cache));
    ExpectSameTree(*written, built);
    const auto size = std::filesystem::file_size(cache);
    written.reset();

    // Another dictionary of the same words: read from the file, and of its revision.
    Dictionary second = Testing::MakeDictionary(words);
    const auto read = WordIndex::Cached(second, LetterSet::English(), cache);
    ExpectSameTree(*read, built);
    EXPECT_EQ(read->Revision(), second.Revision());

    // A word more: built again, and the file rewritten for the new words.
    second.AddWord("TAX");
    const auto grown = WordIndex::Cached(second, LetterSet::English(), cache);
    ExpectSameTree(*grown, WordIndex(second, LetterSet::English()));
    EXPECT_GT(std::filesystem::file_size(cache), size);

    // A file with the right header but damaged is never trusted: a child link beyond the
    // nodes, or the file cut short.
    const std::string bytes = folder.Read("english.dic.index");
    for (const bool cut : {false, true}) {
        std::string damaged = bytes;
        if (cut) {
            damaged.resize(bytes.size() - 3);
        } else {
            damaged.replace(32 + 4, 4, "\x7F\x7F\x7F\x7F");
        }
        folder.Write("english.dic.index", damaged);
        Dictionary third = Testing::MakeDictionary(words);
        third.AddWord("TAX");
        ExpectSameTree(*WordIndex::Cached(third, LetterSet::English(), cache),
                       WordIndex(third, LetterSet::English()));
        EXPECT_EQ(folder.Read("english.dic.index"), bytes) << "rewritten whole";
    }
}

TEST(WordIndexCache, LiesBesideTheDictionaryUnlessACacheFolderIsSet) {
    const struct {
        const char* folder;
        const char* dictionary;
        const char* cache;
    } cases[] = {
        {"", "/usr/share/games/tessarix/english.dic",
         "/usr/share/games/tessarix/english.dic.index"},
        {"", "russian.dic", "russian.dic.index"},
        {"/home/ann/.cache/Quenvale/Tessarix/", "/usr/share/games/tessarix/english.dic",
         "/home/ann/.cache/Quenvale/Tessarix/english.dic.index"},
        {"/home/ann/.cache/Quenvale/Tessarix", "russian.dic",
         "/home/ann/.cache/Quenvale/Tessarix/russian.dic.index"},
    };
    for (const auto& c : cases) {
        WordIndex::SetCacheFolder(c.folder);
        EXPECT_EQ(WordIndex::CachePathFor(c.dictionary), c.cache) << c.folder;
    }
    WordIndex::SetCacheFolder("");
}

}  // namespace
}  // namespace Tessarix
