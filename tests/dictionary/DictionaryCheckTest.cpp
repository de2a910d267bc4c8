// The check a game's dictionary passes before use: sound files of either language load, damaged
// ones are refused by name and leave nothing loaded.

#include "dictionary/DictionaryCheck.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <random>
#include <string>

#include "RawDictionaryFile.h"
#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFile.h"
#include "support/TempDir.h"

namespace Tessarix {
namespace {

// The seed is fixed and the standard defines the output of mt19937, so each run checks the same
// bytes and the expected reason cannot vary. The cast keeps the low eight bits of each number.
std::string RandomBytes(std::size_t size) {
    std::mt19937 random(11);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

TEST(DictionaryCheck, SoundFilesOfEitherLanguagePass) {
    // EncodeDictionaryFile is the regular writer. RawDictionaryFile, used below, takes the counts
    // as pairs of length and number together with the text, so a test can build files the writer
    // would refuse.
    EXPECT_EQ(FindDictionaryDamage(EncodeDictionaryFile({"AT", "AT", "TA", "CAT", "ZEBRAS"}),
                                   LetterSet::English()),
              std::nullopt)
        << "twins are allowed";
    // One sorted sequence of all lengths is sorted within each length too.
    EXPECT_EQ(FindDictionaryDamage(RawDictionaryFile({{2, 2}, {3, 1}}, "AT\nCAT\nTO\n"),
                                   LetterSet::English()),
              std::nullopt);
    // Dictionary words are Windows-1251, one byte per letter, so the Cyrillic literals are
    // converted first.
    EXPECT_EQ(FindDictionaryDamage(EncodeDictionaryFile({Utf8ToCp1251("ЕЖ"), Utf8ToCp1251("КОТ")}),
                                   LetterSet::Russian()),
              std::nullopt);
}

TEST(DictionaryCheck, DamagedFilesAreRefusedWithTheReason) {
    const std::string russian = EncodeDictionaryFile({Utf8ToCp1251("ДА"), Utf8ToCp1251("КОТ")});
    std::string cutShort = EncodeDictionaryFile({"AT", "CAT", "ZEBRAS"});
    // Takes off the last line feed and the S before it. The header still promises 3 + 4 + 7 = 14
    // bytes of words, but 12 are left.
    cutShort.resize(cutShort.size() - 2);
    std::string flipped = EncodeDictionaryFile({"AT", "CAT", "DOG"});
    // The list is scrambled with XOR, so flipping a bit in the file flips the same bit in the
    // decoded letter, and 0x20 turns a capital into a small letter. Size and counts stay right,
    // which leaves the alphabet check to object.
    flipped[kDictionaryHeaderSize + 4] ^= 0x20;  // "CAT" becomes "cAT"
    // Each file is built to get past the earlier checks and fail at the one named. For the wrong
    // lengths, two words of 3 letters promise 2 * 4 = 8 bytes, and CATS and AT with their line
    // feeds are 5 + 3 = 8, so the size fits and the counts do not. The one-letter line works the
    // same way: 2 * 3 bytes promised, 2 + 4 present.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "shorter than its header"},
        {"header cut short", std::string(20, '\0'), "shorter than its header"},
        {"no words", std::string(kDictionaryHeaderSize, '\0'), "holds no words"},
        {"random bytes", RandomBytes(4000), "size does not match"},
        {"plain text", std::string(60, 'x') + "\nAPPLE\nPEAR\n", "size does not match"},
        {"last word cut short", cutShort, "size does not match"},
        {"the other language's file", russian, "outside the game's alphabet"},
        {"lower case", flipped, "outside the game's alphabet"},
        {"a joker in a word", RawDictionaryFile({{3, 1}}, "C*T\n"), "outside the game's alphabet"},
        {"unsorted", RawDictionaryFile({{3, 2}}, "DOG\nCAT\n"), "not in order"},
        {"a one-letter line", RawDictionaryFile({{2, 2}}, "A\nATE\n"), "no word of 2 to 25"},
        {"counts of the wrong lengths", RawDictionaryFile({{3, 2}}, "CATS\nAT\n"),
         "counts do not match"},
        {"the right size from a wrong key",
         [] {
             // The header is left as it was and the words keep their length, so the size still
             // matches. Just the decoded text is wrong, and the counts give it away.
             std::string file = EncodeDictionaryFile({"AT", "CAT", "DOG"});
             for (std::size_t i = kDictionaryHeaderSize; i < file.size(); ++i)
                 file[i] ^= "K3y!x"[i % 5];
             return file;
         }(),
         "counts do not match"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> damage =
            FindDictionaryDamage(c.bytes, LetterSet::English());
        // Must stop on failure, since the reason is read from the optional next. The reason is
        // then looked for as a part of the message, whose full wording is free to say more.
        ASSERT_TRUE(damage.has_value()) << c.name;
        EXPECT_NE(damage->find(c.reason), std::string::npos) << c.name << ": " << *damage;
    }
    EXPECT_TRUE(FindDictionaryDamage(EncodeDictionaryFile({"AT", "CAT"}), LetterSet::Russian()))
        << "an English file in a Russian game";
}

TEST(DictionaryCheck, AGameLoadRefusesADamagedFileByNameAndHoldsNothing) {
    TestSupport::TempDir dir;
    // A good file is loaded first, so that the refusal below has something to clear away.
    dir.Write("english.dic", EncodeDictionaryFile({"AT", "CAT"}));
    Dictionary dictionary;
    dictionary.Load(dir.File("english.dic"), LetterSet::English());
    EXPECT_TRUE(dictionary.Contains("CAT"));

    // Plain text of 7 bytes under the same name, far below the 48 of a header.
    dir.Write("english.dic", "AT\nCAT\n");
    try {
        dictionary.Load(dir.File("english.dic"), LetterSet::English());
        // Reached only if Load did not throw. FAIL returns from the test and throws nothing, so
        // the handler below does not catch it.
        FAIL() << "loaded";
    } catch (const EDictFile& e) {
        EXPECT_EQ(e.Code(), -302);
        EXPECT_EQ(e.Message(), "The dictionary file " + dir.File("english.dic") +
                                   " is damaged: it is shorter than its header.");
    }
    EXPECT_FALSE(dictionary.Contains("CAT")) << "what was held before is gone";
    EXPECT_EQ(dictionary.Path(), dir.File("english.dic"));
}

TEST(DictionaryCheck, ASpecialFileInPlaceOfTheDictionaryIsNotWaitedFor) {
    // A FIFO without a writer would keep the game waiting for ever.
    TestSupport::TempDir dir;
    // Opening a FIFO to read normally blocks until someone opens it to write, so Load must refuse
    // it without such an open. /dev/zero is the opposite case: it opens at once but never reaches
    // an end.
    ASSERT_EQ(::mkfifo(dir.File("english.dic").c_str(), 0600), 0);
    Dictionary dictionary;
    EXPECT_THROW(dictionary.Load(dir.File("english.dic"), LetterSet::English()), EDictFile);
    EXPECT_THROW(dictionary.Load("/dev/zero", LetterSet::English()), EDictFile);
}

TEST(DictionaryCheck, TheShippedDictionariesPass) {
    // The pairs hold pointers so that the letter sets are not copied. The files come from the
    // source tree, not from an install folder.
    for (const auto& [file, letters] : {std::pair{"english.dic", &LetterSet::English()},
                                        {"russian.dic", &LetterSet::Russian()}}) {
        Dictionary dictionary;
        EXPECT_NO_THROW(
            dictionary.Load(std::string(TESSARIX_SOURCE_DIR) + "/data/" + file, *letters))
            << file;
    }
}

}  // namespace
}  // namespace Tessarix
