#pragma once
// The word list of one language in memory, grouped by length: bucket L is every stored word of
// L letters concatenated without separators, in ascending byte order, so that
//   bucket 3 = "BATCATCOWDOG",  WordAt(3, 1) = "CAT".
// Words are upper-case 8-bit text (ASCII or Windows-1251) of 2 to 25 letters. Bytes compare as
// unsigned, so Cyrillic (0xC0 and up) sorts after ASCII. The views that WordAt and Bucket hand
// out stay valid until the next AddWord, AddWords or Load.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/LetterSet.h"

namespace Tessarix {

class Dictionary {
public:
    static constexpr int kShortestWord = 2;
    static constexpr int kLongestWord = 25;

    // Reads a dictionary file (see DictionaryFile.h) in place of what was held. Throws EDictFile
    // when it cannot be opened. Lines outside 2 to 25 letters are skipped; a bucket that a
    // hand-made file left unsorted is sorted, so lookups stay right.
    void Load(const std::string& path);
    // The same for a game in that language: a file that is not a sound dictionary of its letters
    // (DictionaryCheck.h) is refused with EDictFile naming the path and the damage, and what was
    // held is dropped.
    void Load(const std::string& path, const LetterSet& letters);
    // Binary search of the word's bucket; no allocation.
    bool Contains(std::string_view word) const;
    // Inserts the word at its sorted place (after an equal twin) and counts it. Words outside
    // 2 to 25 letters are not stored.
    void AddWord(std::string_view word);
    // The same for many words at once: they are sorted and merged into each bucket in one pass,
    // so that a long list costs about its own sort, not one insertion per word.
    void AddWords(const std::vector<std::string>& words);
    // Number of words of the length that can be enumerated with WordAt: the file's count plus
    // the added words, but never more than the bucket holds (a damaged header may promise more).
    int WordCount(int length) const;
    // The index-th word of that length; empty for an index or a length out of range.
    std::string_view WordAt(int length, int index) const;
    // The whole bucket of a length, for scans that walk it directly; empty outside 2 to 25.
    std::string_view Bucket(int length) const;
    const std::string& Path() const { return path_; }
    // Changes with every Load and AddWord, and is never the same for two different contents in
    // one process: an index built from the words stays valid while this stays the same.
    std::uint64_t Revision() const { return revision_; }

private:
    void Clear(const std::string& path);
    void Fill(const std::string& bytes);

    std::uint64_t revision_ = 0;
    std::string path_;
    // Kept wider than the file's 16 bits so that words added beyond 65535 still count.
    std::array<int, kLongestWord + 1> counts_{};
    std::array<std::string, kLongestWord + 1> buckets_;
};

}  // namespace Tessarix
