/*
 * Checks the dictionary file format by writing word lists with EncodeDictionaryFile and reading
 * them back with DecodeDictionaryFile, whole or cut short. A file is a 48-byte header of 16-bit
 * counts, one for each word length from 2 to 25, followed by the words, each ended by a line feed
 * and scrambled with a repeating XOR key. The writer refuses lists that would not survive the
 * round trip, while the reader takes what it can from a damaged file.
 */
#include "dictionary/DictionaryFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tessarix {
namespace {

TEST(DictionaryFile, HeaderCountsAreLittleEndianAndTheListIsScrambled) {
    std::vector<std::string> words = {"AT", "OX"};
    std::string threes;
    for (int i = 0; i < 300; ++i) {  // 300 = 0x012C: both header bytes matter
        // Counts in base 26, so the words come out distinct and sorted, as the writer demands: 0
        // gives AAA and 299 gives ALN.
        words.push_back({static_cast<char>('A' + i / 26 / 26), static_cast<char>('A' + i / 26 % 26),
                         static_cast<char>('A' + i % 26)});
    }
    const std::string file = EncodeDictionaryFile(words);

    ASSERT_GE(file.size(), kDictionaryHeaderSize);
    // The counts for lengths 2, 3 and 4, low byte first: 2, 300 and 0. The explicit size is needed
    // because the literal contains zero bytes.
    EXPECT_EQ(file.substr(0, 6), std::string("\x02\x00\x2C\x01\x00\x00", 6));
    EXPECT_EQ(file.substr(6, 42), std::string(42, '\0'));
    // "AT\n" against the key's first three bytes.
    EXPECT_EQ(file[48], 'A' ^ kDictionaryKey[0]);
    EXPECT_EQ(file[49], 'T' ^ kDictionaryKey[1]);
    EXPECT_EQ(file[50], '\n' ^ kDictionaryKey[2]);
    EXPECT_EQ(file.find("AT\n"), std::string::npos);

    const DictionaryFileContents decoded = DecodeDictionaryFile(file);
    EXPECT_EQ(decoded.words, words);
    // Counts are indexed by word length, not by position in the header.
    EXPECT_EQ(decoded.counts[2], 2);
    EXPECT_EQ(decoded.counts[3], 300);
}

TEST(DictionaryFile, ScramblingTwiceGivesTheTextBack) {
    const std::string text = "SOME\nWORDS\n\xC0\xDF\n";
    EXPECT_NE(ScrambleWordList(text), text);
    // XOR with the same key undoes itself, so one function both scrambles and restores.
    EXPECT_EQ(ScrambleWordList(ScrambleWordList(text)), text);
}

TEST(DictionaryFile, TheWriterRefusesWhatTheReaderCouldNotGiveBack) {
    EXPECT_THROW(EncodeDictionaryFile({"A"}), std::invalid_argument);
    EXPECT_THROW(EncodeDictionaryFile({std::string(26, 'A')}), std::invalid_argument);
    // A line feed inside a word would be read back as two words.
    EXPECT_THROW(EncodeDictionaryFile({"AB\nCD"}), std::invalid_argument);
    EXPECT_THROW(EncodeDictionaryFile({"DOG", "CAT"}), std::invalid_argument);
    EXPECT_NO_THROW(EncodeDictionaryFile({"DOG", "AT", "EMU"}));  // sorted within each length

    std::vector<std::string> tooMany;
    // 65536 distinct words in order, AAAA to DSYP, one more than a 16-bit count can hold. Taking
    // one away leaves 0xFFFF, the largest count that fits.
    for (int i = 0; i < 0x10000; ++i) {
        tooMany.push_back({static_cast<char>('A' + i / (26 * 26 * 26)),
                           static_cast<char>('A' + i / (26 * 26) % 26),
                           static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26)});
    }
    EXPECT_THROW(EncodeDictionaryFile(tooMany), std::length_error);
    tooMany.pop_back();
    EXPECT_EQ(DecodeDictionaryFile(EncodeDictionaryFile(tooMany)).counts[4], 0xFFFF);
}

TEST(DictionaryFile, AHeaderCutShortKeepsTheCountsItHas) {
    const std::string file = EncodeDictionaryFile({"AT", "OX", "CAT"});
    // Odd sizes cut a count in half, and half a count reads as 0: with 3 bytes the two-letter
    // count is whole and the three-letter one is lost. At 48 the header is complete but no words
    // follow.
    for (std::size_t size : {0, 1, 2, 3, 4, 47, 48}) {
        SCOPED_TRACE(size);
        const DictionaryFileContents decoded = DecodeDictionaryFile(file.substr(0, size));
        EXPECT_EQ(decoded.counts[2], size >= 2 ? 2 : 0);
        EXPECT_EQ(decoded.counts[3], size >= 4 ? 1 : 0);
        EXPECT_TRUE(decoded.words.empty());
    }
}

TEST(DictionaryFile, ALastLineWithoutItsLineFeedIsNotAWord) {
    std::string file = EncodeDictionaryFile({"AT", "CAT", "COWS"});
    file.pop_back();  // "COWS" loses its line feed
    EXPECT_EQ(DecodeDictionaryFile(file).words, (std::vector<std::string>{"AT", "CAT"}));
    file.pop_back();  // and now its last letter: a cut word such as "COW" must not slip in
    EXPECT_EQ(DecodeDictionaryFile(file).words, (std::vector<std::string>{"AT", "CAT"}));
}

}  // namespace
}  // namespace Tessarix
