#include "ai/WordIndex.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <string_view>

namespace Tessarix {

struct WordIndex::Entry {
    std::string_view word;
    std::uint32_t index;
    std::uint32_t length;
};

std::shared_ptr<const WordIndex> WordIndex::For(const Dictionary& dictionary,
                                                const LetterSet& letters) {
    static std::mutex mutex;
    static std::weak_ptr<const WordIndex> last;
    std::lock_guard lock(mutex);
    std::shared_ptr<const WordIndex> index = last.lock();
    if (!index || index->Revision() != dictionary.Revision() || &index->Letters() != &letters) {
        index = std::make_shared<const WordIndex>(dictionary, letters);
        last = index;
    }
    return index;
}

WordIndex::WordIndex(const Dictionary& dictionary, const LetterSet& letters)
    : revision_(dictionary.Revision()), letters_(letters) {
    const int alphabet = std::min(letters.Length(), kMaxLetters);
    auto isLetter = [&](char c) {
        const int code = letters.LetterCode(c);
        return code >= 0 && code < alphabet;
    };
    std::vector<Entry> entries;
    for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
        const int count = dictionary.WordCount(length);
        for (int index = 0; index < count; ++index) {
            const std::string_view word = dictionary.WordAt(length, index);
            if (std::all_of(word.begin(), word.end(), isLetter)) {
                entries.push_back({word, static_cast<std::uint32_t>(index),
                                   static_cast<std::uint32_t>(length)});
            }
        }
    }
    // Letter codes follow the alphabet, and the alphabets are in byte order, so byte order is
    // code order; twins keep their dictionary order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.word.compare(b.word);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    nodes_.reserve(entries.size() * 3 + 1);
    indices_.reserve(entries.size());
    nodes_.emplace_back();
    Build(kRoot, entries.data(), entries.data() + entries.size(), 0);
    nodes_.shrink_to_fit();
}

void WordIndex::Build(std::uint32_t node, const Entry* begin, const Entry* end, unsigned depth) {
    // Entries share their first `depth` letters; the words of exactly that length sort first.
    const Entry* rest = begin;
    nodes_[node].wordsBegin = static_cast<std::uint32_t>(indices_.size());
    while (rest != end && rest->length == depth) indices_.push_back((rest++)->index);
    nodes_[node].wordsEnd = static_cast<std::uint32_t>(indices_.size());
    std::uint32_t lengths = rest != begin ? 1u << depth : 0u;

    std::uint32_t mask = 0;
    for (const Entry* e = rest; e != end; ++e) {
        mask |= 1u << letters_.LetterCode(e->word[depth]);
    }
    const std::uint32_t first = static_cast<std::uint32_t>(nodes_.size());
    nodes_[node].childMask = mask;
    nodes_[node].firstChild = first;
    nodes_.resize(nodes_.size() + static_cast<std::size_t>(std::popcount(mask)));

    std::uint32_t child = first;
    for (const Entry* from = rest; from != end; ++child) {
        const char letter = from->word[depth];
        const Entry* to = from;
        while (to != end && to->word[depth] == letter) ++to;
        Build(child, from, to, depth + 1);
        lengths |= nodes_[child].lengthsBelow;
        from = to;
    }
    nodes_[node].lengthsBelow = lengths;
}

}  // namespace Tessarix
