/*
 * Keeps a word list as one packed string per word length, so that a word's place is its index
 * times its length and lookups are binary searches. Loading first empties everything, then appends
 * the decoded lines to the buckets and sorts those that arrive out of order. Adding words keeps
 * each bucket sorted, which the searches depend on. Loading and storing words also move the
 * revision number on, so that an index built from older words can be told apart.
 */
#include "dictionary/Dictionary.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "core/Cp1251.h"
#include "core/Exceptions.h"
#include "core/RegularFile.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"

namespace Tessarix {
namespace {

bool StorableLength(std::size_t length) {
    return length >= static_cast<std::size_t>(Dictionary::kShortestWord) &&
           length <= static_cast<std::size_t>(Dictionary::kLongestWord);
}

// Far beyond any word list (the shipped ones are a few megabytes).
constexpr std::size_t kLargestDictionaryFile = std::size_t{1} << 30;

// One atomic counter serves the whole process, so two dictionaries draw different numbers even
// from different threads. The first is 1, which leaves 0 for a dictionary not yet filled.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// string_view compares bytes as unsigned char, the order of the files.
std::string_view WordOf(std::string_view bucket, std::size_t length, std::size_t index) {
    return bucket.substr(index * length, length);
}

// Index of the first word not less than `word` (lower) or greater than it (upper).
std::size_t FirstNotBefore(std::string_view bucket, std::string_view word, bool afterEqual) {
    // The word must not be empty, since its length divides the bucket size; both callers rule that
    // out with StorableLength.
    const std::size_t length = word.size();
    std::size_t low = 0;
    std::size_t high = bucket.size() / length;
    // The answer stays between low and high throughout. For CAT in BATCATCOWDOG the search looks
    // at COW, then at CAT; the lower bound goes on to BAT and ends at 1, the upper bound ends at
    // 2.
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = WordOf(bucket, length, middle).compare(word);
        if (order < 0 || (afterEqual && order == 0)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

bool IsSorted(std::string_view bucket, std::size_t length) {
    const std::size_t words = bucket.size() / length;
    for (std::size_t i = 1; i < words; ++i) {
        if (WordOf(bucket, length, i) < WordOf(bucket, length, i - 1)) return false;
    }
    return true;
}

void Sort(std::string& bucket, std::size_t length) {
    std::vector<std::string_view> words;
    words.reserve(bucket.size() / length);
    for (std::size_t i = 0; i < bucket.size() / length; ++i) {
        words.push_back(WordOf(bucket, length, i));
    }
    std::sort(words.begin(), words.end());
    // The views point into the bucket itself, so the sorted text is built in a second string and
    // the bucket is replaced only at the end.
    std::string sorted;
    sorted.reserve(bucket.size());
    for (const std::string_view word : words)
        sorted.append(word);
    bucket = std::move(sorted);
}

// The whole file; throws EDictFile when it cannot be opened or is no regular file (a folder, or a
// FIFO or device that would keep the game waiting).
std::string ReadDictionaryFile(const std::string& path) {
    std::optional<std::string> bytes = ReadRegularFile(path, kLargestDictionaryFile);
    if (!bytes) throw EDictFile("Can't open the dictionary file " + Utf8ToCp1251(path));
    return std::move(*bytes);
}

}  // namespace

void Dictionary::Load(const std::string& path) {
    // Emptied before the file is opened, so a failed read leaves an empty dictionary under the new
    // path, not the old words.
    Clear(path);
    Fill(ReadDictionaryFile(path));
}

void Dictionary::Load(const std::string& path, const LetterSet& letters) {
    Clear(path);
    const std::string bytes = ReadDictionaryFile(path);
    if (const std::optional<std::string> damage = FindDictionaryDamage(bytes, letters)) {
        throw EDictFile("The dictionary file " + Utf8ToCp1251(path) + " is damaged: " + *damage +
                        ".");
    }
    Fill(bytes);
}

void Dictionary::Clear(const std::string& path) {
    revision_ = NextRevision();
    path_ = path;
    counts_.fill(0);
    for (std::string& bucket : buckets_)
        bucket = std::string();
}

void Dictionary::Fill(const std::string& bytes) {
    const DictionaryCounts header = DecodeDictionaryFile(bytes, [this](std::string_view line) {
        // Appending copies the bytes, as the line is a view valid only during this call. It also
        // counts on Clear having emptied the bucket.
        if (StorableLength(line.size())) buckets_[line.size()].append(line);
    });
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        counts_[length] = header[length];
        std::string& bucket = buckets_[length];
        if (!IsSorted(bucket, static_cast<std::size_t>(length))) {
            Sort(bucket, static_cast<std::size_t>(length));
        }
    }
}

bool Dictionary::Contains(std::string_view word) const {
    if (!StorableLength(word.size())) return false;
    const std::string_view bucket = buckets_[word.size()];
    const std::size_t at = FirstNotBefore(bucket, word, false);
    // The bound is one past the last word when every stored word is smaller, so it is checked
    // before the word there is read.
    return at < bucket.size() / word.size() && WordOf(bucket, word.size(), at) == word;
}

void Dictionary::AddWord(std::string_view word) {
    if (!StorableLength(word.size())) return;
    std::string& bucket = buckets_[word.size()];
    // The bound is a word index and becomes a byte offset here: a second CAT in BATCATCOWDOG goes
    // in at 2 * 3 = byte 6.
    bucket.insert(FirstNotBefore(bucket, word, true) * word.size(), word);
    ++counts_[word.size()];
    revision_ = NextRevision();
}

void Dictionary::AddWords(const std::vector<std::string>& words) {
    std::array<std::vector<std::string_view>, kLongestWord + 1> added;
    for (const std::string& word : words) {
        if (StorableLength(word.size())) added[word.size()].push_back(word);
    }
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        std::vector<std::string_view>& fresh = added[length];
        if (fresh.empty()) continue;
        std::sort(fresh.begin(), fresh.end());
        const auto width = static_cast<std::size_t>(length);
        const std::string old = std::move(buckets_[length]);
        std::string merged;
        merged.reserve(old.size() + fresh.size() * width);
        // Each new word goes after its equal twins, as AddWord puts it.
        std::size_t at = 0;
        // With BATDOG held and CAT new, BAT is copied, then CAT, and the append after the loop
        // brings the tail DOG.
        for (const std::string_view word : fresh) {
            while (at < old.size() && WordOf(old, width, at / width) <= word) {
                merged.append(old, at, width);
                at += width;
            }
            merged.append(word);
        }
        merged.append(old, at);
        buckets_[length] = std::move(merged);
        counts_[length] += static_cast<int>(fresh.size());
    }
    revision_ = NextRevision();
}

int Dictionary::WordCount(int length) const {
    if (length < kShortestWord || length > kLongestWord) return 0;
    const auto stored =
        static_cast<int>(buckets_[length].size() / static_cast<std::size_t>(length));
    // A header promising 5 words over a bucket of 3 gives 3; one promising 2 gives 2, though
    // Contains still searches all 3.
    return std::min(counts_[length], stored);
}

std::string_view Dictionary::WordAt(int length, int index) const {
    if (length < kShortestWord || length > kLongestWord || index < 0) return {};
    const std::string_view bucket = buckets_[length];
    const auto width = static_cast<std::size_t>(length);
    if (static_cast<std::size_t>(index) >= bucket.size() / width) return {};
    return WordOf(bucket, width, static_cast<std::size_t>(index));
}

std::string_view Dictionary::Bucket(int length) const {
    if (length < kShortestWord || length > kLongestWord) return {};
    return buckets_[length];
}

}  // namespace Tessarix
