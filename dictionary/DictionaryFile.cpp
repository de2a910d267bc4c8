#include "dictionary/DictionaryFile.h"

namespace Tessarix {
namespace {

constexpr std::size_t kHeaderSize = 48;

}  // namespace

DictionaryFileContents DecodeDictionaryFile(std::string_view bytes) {
    DictionaryFileContents contents;
    for (int length = 2; length <= 25; ++length) {
        const std::size_t at = static_cast<std::size_t>(length - 2) * 2;
        if (at + 1 >= bytes.size()) break;
        contents.counts[length] = static_cast<std::uint16_t>(
            static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    if (bytes.size() <= kHeaderSize) return contents;

    std::string_view body = bytes.substr(kHeaderSize);
    contents.text.resize(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        contents.text[i] = static_cast<char>(body[i] ^ kDictionaryKey[i % kDictionaryKey.size()]);
    }
    std::string_view text = contents.text;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        contents.words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return contents;
}

std::string EncodeDictionaryFile(const std::vector<std::string>& words) {
    std::array<std::uint32_t, 26> counts{};
    for (const std::string& word : words) {
        if (word.size() >= 2 && word.size() <= 25) ++counts[word.size()];
    }
    std::string out;
    for (int length = 2; length <= 25; ++length) {
        out += static_cast<char>(counts[length] & 0xFF);
        out += static_cast<char>((counts[length] >> 8) & 0xFF);
    }
    std::size_t position = 0;
    for (const std::string& word : words) {
        for (char c : word + "\n") {
            out += static_cast<char>(c ^ kDictionaryKey[position++ % kDictionaryKey.size()]);
        }
    }
    return out;
}

}  // namespace Tessarix
