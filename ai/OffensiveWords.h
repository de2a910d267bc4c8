#pragma once
// The words the computer never plays: slurs and obscenities that are words of the dictionary,
// from the list beside it (english.dic: english.offensive), one upper-case word per line in the
// game's 8-bit encoding, for example
//   PIKEY
//   MONG
// The player may still lay them; only what the computer searches leaves them out (WordIndex),
// so the computer at every level, the hint list and the review never offer one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tessarix {

class OffensiveWords {
public:
    explicit OffensiveWords(std::vector<std::string> words);

    // The list beside a dictionary; an empty list when there is no such file.
    static std::shared_ptr<const OffensiveWords> Beside(const std::string& dictionaryPath);
    // The file that Beside reads.
    static std::string PathBeside(const std::string& dictionaryPath);

    bool Contains(std::string_view word) const;
    bool Empty() const { return words_.empty(); }
    const std::vector<std::string>& Words() const { return words_; }
    // The same for the same words; 0 for none. What an index built without them is known by.
    std::uint64_t Key() const { return key_; }

private:
    std::vector<std::string> words_;  // sorted, each once
    std::uint64_t key_ = 0;
};

// The key of a list or of none.
inline std::uint64_t KeyOf(const OffensiveWords* words) {
    return words == nullptr ? 0 : words->Key();
}

}  // namespace Tessarix
