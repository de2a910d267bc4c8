#pragma once
// What the tiles a move keeps on the rack are worth to the next turns, in points, learned by
// self-play (tools/leaves) for each game language and bag size. A leave is valued as the sum of
// a value per tile kept, a penalty for every further copy of a kind already kept, and a term for
// the balance of vowels and consonants.
//
// File (UTF-8 text, one file per language beside its dictionary, e.g. english.leaves):
//   # comment lines and blank lines are ignored
//   pool 0                     the bag size the following lines are for (0, 1 or 2)
//   tile A 1.25 -2.5           a tile ("*" the joker), its value, its penalty per further copy
//   vowels AEIOU               the letters counted as vowels (once, before any pool)
//   balance -0.75              per vowel beyond or short of the balanced share of the leave
// A kind missing from a pool is worth 0. Throws EDictFile for a file that cannot be read, that
// is no regular file or that breaks this form, a value beyond +-100 points included (no leave
// is worth more than a whole move).

#include <memory>
#include <string>
#include <vector>

#include "ai/LetterCounts.h"
#include "core/LetterSet.h"

namespace Tessarix {

class LeaveValues {
public:
    struct Pool {
        std::vector<double> value;    // per tile code, joker last
        std::vector<double> further;  // per tile code, for each copy beyond the first
        double balance = 0;
    };

    // All values 0.
    explicit LeaveValues(const LetterSet& letters);
    static LeaveValues Read(const std::string& path, const LetterSet& letters);
    // The values beside a dictionary (english.dic: english.leaves); none when there is no such
    // file or it cannot be used, and the expert then values moves by their points alone. For a
    // file that is there but cannot be used, `problem` gets the reason (else it is cleared).
    static std::shared_ptr<const LeaveValues> Beside(const std::string& dictionaryPath,
                                                     const LetterSet& letters,
                                                     std::string& problem);
    static std::shared_ptr<const LeaveValues> Beside(const std::string& dictionaryPath,
                                                     const LetterSet& letters);
    void Write(const std::string& path, const std::string& header) const;

    // The worth of keeping these tiles (by code, joker last) with a bag of this size.
    double Value(const LetterCounts& kept, int pool) const;
    Pool& At(int pool) { return pools_[ClampPool(pool)]; }
    const Pool& At(int pool) const { return pools_[ClampPool(pool)]; }
    bool IsVowel(int code) const { return code >= 0 && code < 64 && ((vowels_ >> code) & 1u); }
    void SetVowels(const std::string& letters);
    const LetterSet& Letters() const { return letters_; }

private:
    static int ClampPool(int pool) {
        return pool < 0 ? 0 : pool >= LetterSet::kPoolSizes ? LetterSet::kPoolSizes - 1 : pool;
    }

    const LetterSet& letters_;
    unsigned long long vowels_ = 0;
    Pool pools_[LetterSet::kPoolSizes];
};

}  // namespace Tessarix
