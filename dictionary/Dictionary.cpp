#include "dictionary/Dictionary.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "dictionary/DictionaryFile.h"
#include "game/Exceptions.h"

namespace Tessarix {
namespace {

bool StorableLength(std::size_t length) {
    return length >= static_cast<std::size_t>(Dictionary::kShortestWord) &&
           length <= static_cast<std::size_t>(Dictionary::kLongestWord);
}

std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

int CompareBytes(std::string_view a, std::string_view b) {
    // Unsigned bytes: Cyrillic (0xC0 and up) sorts after ASCII, as in the files.
    return a.compare(b);
}

}  // namespace

void Dictionary::Load(const std::string& path) {
    revision_ = NextRevision();
    path_ = path;
    counts_.fill(0);
    for (std::string& bucket : buckets_) bucket.clear();

    std::ifstream file(path, std::ios::binary);
    if (!file) throw EDictFile("Can't open dictionary file: " + path);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const DictionaryFileContents contents = DecodeDictionaryFile(bytes);
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        counts_[length] = contents.counts[length];
    }
    for (const std::string_view word : contents.words) {
        if (StorableLength(word.size())) buckets_[word.size()].append(word);
    }
}

bool Dictionary::Contains(std::string_view word) const {
    if (!StorableLength(word.size())) return false;
    const std::string& bucket = buckets_[word.size()];
    const std::size_t length = word.size();
    std::size_t low = 0;
    std::size_t high = bucket.size() / length;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = CompareBytes(std::string_view(bucket).substr(middle * length, length), word);
        if (order == 0) return true;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return false;
}

void Dictionary::AddWord(std::string_view word) {
    if (!StorableLength(word.size())) return;
    std::string& bucket = buckets_[word.size()];
    const std::size_t length = word.size();
    std::size_t low = 0;
    std::size_t high = bucket.size() / length;
    while (low < high) {  // first word greater than this one
        const std::size_t middle = low + (high - low) / 2;
        if (CompareBytes(std::string_view(bucket).substr(middle * length, length), word) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    bucket.insert(low * length, word);
    ++counts_[length];
    revision_ = NextRevision();
}

int Dictionary::WordCount(int length) const {
    if (length < 0 || length > kLongestWord || length < kShortestWord) return 0;
    // A damaged header may promise more words than were stored; never hand out more.
    const int stored = static_cast<int>(buckets_[length].size() / static_cast<std::size_t>(length));
    return std::min<int>(counts_[length], stored);
}

std::string_view Dictionary::WordAt(int length, int index) const {
    return std::string_view(buckets_[length]).substr(static_cast<std::size_t>(index) * length, length);
}

std::string_view Dictionary::Bucket(int length) const {
    if (length < 0 || length > kLongestWord) return {};
    return buckets_[length];
}

}  // namespace Tessarix
