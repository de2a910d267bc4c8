/*
 * Converts between word lists and the bytes of a dictionary file, a plain header of counts
 * followed by scrambled lines. Decoding is lenient and hands each finished line to a callback,
 * while encoding throws on words that the format cannot carry or that come out of order. Both
 * directions share ScrambleWordList, because XOR with the same key undoes itself.
 */
#include "dictionary/DictionaryFile.h"

#include <stdexcept>

namespace Tessarix {
namespace {

constexpr int kFirstCountedLength = 2;
constexpr int kLastCountedLength = 25;

}  // namespace

std::string ScrambleWordList(std::string_view text) {
    std::string out(text);
    std::size_t keyPosition = 0;
    for (char& c : out) {
        c = static_cast<char>(c ^ kDictionaryKey[keyPosition]);
        if (++keyPosition == kDictionaryKey.size()) keyPosition = 0;
    }
    return out;
}

DictionaryCounts DecodeDictionaryFile(std::string_view bytes,
                                      const std::function<void(std::string_view)>& line) {
    DictionaryCounts counts{};
    for (int length = kFirstCountedLength; length <= kLastCountedLength; ++length) {
        // Lengths 2, 3 and 25 sit at offsets 0, 2 and 46. A header that ends before the second
        // byte of a count leaves that count and the later ones at 0.
        const std::size_t at = static_cast<std::size_t>(length - kFirstCountedLength) * 2;
        if (at + 2 > bytes.size()) break;
        // Where char is signed, the casts keep bytes from 0x80 up from turning negative and
        // spoiling the other half. The bytes 0x2C 0x01 give 300.
        counts[length] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
    }
    if (bytes.size() <= kDictionaryHeaderSize) return counts;

    const std::string text = ScrambleWordList(bytes.substr(kDictionaryHeaderSize));
    const std::string_view view = text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = view.find('\n', start);
        if (end == std::string_view::npos) break;
        // The view points into the local text, so a callback that wants to keep the line must copy
        // it.
        line(view.substr(start, end - start));
        start = end + 1;
    }
    return counts;
}

DictionaryFileContents DecodeDictionaryFile(std::string_view bytes) {
    DictionaryFileContents contents;
    contents.counts = DecodeDictionaryFile(
        bytes, [&contents](std::string_view word) { contents.words.emplace_back(word); });
    return contents;
}

std::string EncodeDictionaryFile(const std::vector<std::string>& words) {
    std::array<std::size_t, kLastCountedLength + 1> counts{};
    std::array<const std::string*, kLastCountedLength + 1> previous{};
    std::string text;
    for (const std::string& word : words) {
        const std::size_t length = word.size();
        if (length < kFirstCountedLength || length > kLastCountedLength ||
            word.find('\n') != std::string::npos) {
            throw std::invalid_argument("not a dictionary word: " + word);
        }
        // Order is checked within one length only, so CAT may come before AT, and an equal twin
        // passes.
        if (previous[length] != nullptr && word < *previous[length]) {
            throw std::invalid_argument("words out of order: " + *previous[length] + ", " + word);
        }
        previous[length] = &word;
        // Counted before the comparison, so the 65535th word still passes and the next one throws;
        // the count then fits its two header bytes.
        if (++counts[length] > kMaxWordsOfOneLength) {
            throw std::length_error("more than 65535 words of " + std::to_string(length) +
                                    " letters");
        }
        text += word;
        text += '\n';
    }

    std::string out;
    out.reserve(kDictionaryHeaderSize + text.size());
    for (int length = kFirstCountedLength; length <= kLastCountedLength; ++length) {
        out += static_cast<char>(counts[length] & 0xFF);
        out += static_cast<char>((counts[length] >> 8) & 0xFF);
    }
    out += ScrambleWordList(text);
    return out;
}

}  // namespace Tessarix
