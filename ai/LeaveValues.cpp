/*
 * Values a leave from per-kind tables and carries those tables between memory and a text file.
 * Beside derives the file's path from the dictionary's and hands over to Read, turning its failure
 * into a null result with a reason. Read fills a zeroed object line by line, so the place of a
 * pool line decides where the lines after it go. Write puts out the same form, vowels first.
 */
#include "ai/LeaveValues.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "core/FileReplace.h"
#include "core/RegularFile.h"

namespace Tessarix {
namespace {

// The share of vowels in a balanced leave.
constexpr double kVowelShare = 0.4;
// Far beyond any value self-play learns (a few points): a larger one is damage.
constexpr double kLargestValue = 100;
// Far beyond the few kilobytes of a real file.
constexpr std::size_t kLargestFile = 1 << 20;

// Exactly 100 and -100 still pass; infinities and NaN do not.
bool Plausible(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestValue;
}

}  // namespace

LeaveValues::LeaveValues(const LetterSet& letters) : letters_(letters) {
    // Sized for every tile kind up front, since Value, Read and Write index these vectors by tile
    // code.
    for (Pool& pool : pools_) {
        pool.value.assign(static_cast<std::size_t>(letters.TileKinds()), 0.0);
        pool.further.assign(static_cast<std::size_t>(letters.TileKinds()), 0.0);
    }
}

void LeaveValues::SetVowels(const std::string& letters) {
    // Starts from an empty mask, so a second call replaces the first one's vowels. Characters
    // whose code is not that of a letter are skipped without an error.
    vowels_ = 0;
    for (char c : letters) {
        const int code = letters_.LetterCode(c);
        if (code >= 0 && code < letters_.Length()) vowels_ |= 1ull << code;
    }
}

double LeaveValues::Value(const LetterCounts& kept, int pool) const {
    const Pool& p = At(pool);
    double total = 0;
    int vowels = 0;
    int letters = 0;
    const int kinds = std::min(static_cast<int>(kept.size()), letters_.TileKinds());
    for (int code = 0; code < kinds; ++code) {
        const int n = kept[code];
        // Needed for more than speed: with n at 0 the term below would add -1 times the further
        // value for a kind that is not there.
        if (n <= 0) continue;
        // Three copies of a kind worth 1.25 with -2.5 per further copy give 3 * 1.25 + 2 * -2.5 =
        // -1.25.
        total += n * p.value[code] + (n - 1) * p.further[code];
        // A joker adds its own value but counts neither as vowel nor as consonant.
        if (code == letters_.JokerCode()) continue;
        letters += n;
        if (IsVowel(code)) vowels += n;
    }
    // Of 5 letters 2 vowels are balanced and add nothing; 4 vowels are 2 too many, which at a
    // balance of -0.75 costs 1.5 points. An empty leave is worth 0.
    return total + p.balance * std::fabs(vowels - kVowelShare * letters);
}

std::shared_ptr<const LeaveValues> LeaveValues::Beside(const std::string& dictionaryPath,
                                                       const LetterSet& letters) {
    std::string ignored;
    return Beside(dictionaryPath, letters, ignored);
}

std::shared_ptr<const LeaveValues> LeaveValues::Beside(const std::string& dictionaryPath,
                                                       const LetterSet& letters,
                                                       std::string& problem) {
    problem.clear();
    std::string path = dictionaryPath;
    const std::size_t dot = path.rfind(".dic");
    // The name must end in .dic: "english.dic.bak" gives null, with no problem reported.
    if (dot == std::string::npos || dot + 4 != path.size()) return nullptr;
    path.replace(dot, 4, ".leaves");
    std::error_code error;
    // symlink_status does not follow a link, so one whose target is gone passes this check and
    // goes on to Read instead of counting as no file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return nullptr;
    try {
        return std::make_shared<const LeaveValues>(Read(path, letters));
    } catch (const Exception& e) {
        problem = e.Message();
        return nullptr;
    }
}

LeaveValues LeaveValues::Read(const std::string& path, const LetterSet& letters) {
    std::error_code error;
    const std::optional<std::string> text = ReadRegularFile(path, kLargestFile, error);
    if (!text) throw EDictFile("Cannot open " + Utf8ToCp1251(path) + ": " + error.message());
    std::istringstream in(*text);
    LeaveValues values(letters);
    // Stays -1 until the first pool line, so a tile or balance line before it falls through to the
    // last branch and fails.
    int pool = -1;
    std::string line;
    int number = 0;
    // Always throws, so the code after each check runs with accepted values only.
    auto fail = [&] {
        throw EDictFile(Utf8ToCp1251(path) + ": line " + std::to_string(number) + " is damaged");
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // Keeps the point as decimal sign whatever the global locale is; otherwise 1.25 could be
        // misread where a comma is used.
        fields.imbue(std::locale::classic());
        std::string kind;
        fields >> kind;
        if (kind == "vowels") {
            std::string text;
            fields >> text;
            values.SetVowels(Utf8ToCp1251(text));
        } else if (kind == "pool") {
            if (!(fields >> pool) || pool < 0 || pool >= LetterSet::kPoolSizes) fail();
        } else if (kind == "tile" && pool >= 0) {
            std::string shown;
            double value = 0;
            double further = 0;
            if (!(fields >> shown >> value >> further)) fail();
            const std::string letter = Utf8ToCp1251(shown);
            // The letter must be a single byte once converted; a Cyrillic letter, two bytes in
            // UTF-8, becomes one here.
            const int code = letter.size() == 1 ? letters.LetterCode(letter[0]) : -1;
            if (code < 0 || code > letters.JokerCode() || !Plausible(value) ||
                !Plausible(further)) {
                fail();
            }
            // A tile repeated within a pool overwrites its earlier values.
            values.pools_[pool].value[code] = value;
            values.pools_[pool].further[code] = further;
        } else if (kind == "balance" && pool >= 0) {
            // Read straight into the object: a refused value goes no further, because the throw
            // discards the object.
            if (!(fields >> values.pools_[pool].balance) ||
                !Plausible(values.pools_[pool].balance)) {
                fail();
            }
        } else {
            fail();
        }
    }
    return values;
}

// The header goes out as it is, so its lines must start with # and the last must end with a
// newline, or Read would refuse the file or lose the vowels line. Values are rounded to two
// decimals, so reading them back is not exact.
void LeaveValues::Write(const std::string& path, const std::string& header) const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << header;
    std::string vowels;
    for (int code = 0; code < letters_.Length(); ++code) {
        if (IsVowel(code)) vowels += letters_.ShownLetter(code);
    }
    out << "vowels " << Cp1251ToUtf8(vowels) << "\n";
    char number[64];
    for (int pool = 0; pool < LetterSet::kPoolSizes; ++pool) {
        out << "pool " << pool << "\n";
        for (int code = 0; code < letters_.TileKinds(); ++code) {
            std::snprintf(number, sizeof number, " %.2f %.2f", pools_[pool].value[code],
                          pools_[pool].further[code]);
            out << "tile " << Cp1251ToUtf8(std::string(1, letters_.ShownLetter(code))) << number
                << "\n";
        }
        std::snprintf(number, sizeof number, "%.2f", pools_[pool].balance);
        out << "balance " << number << "\n";
    }
    // The whole text is complete before the file is touched.
    if (!ReplaceFileContents(path, out.str())) throw EDictFile("Cannot write " + path);
}

}  // namespace Tessarix
