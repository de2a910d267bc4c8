#include "ai/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <string_view>

#include "game/base/FileReplace.h"

namespace Tessarix {

namespace {

struct Entry {
    std::string_view word;
    std::uint32_t index;
    std::uint32_t length;
};

// A node still to be filled: the entries that share its letters so far.
struct Pending {
    std::uint32_t node;
    std::uint32_t begin;
    std::uint32_t end;
    std::uint32_t depth;
};

}  // namespace

namespace {

std::mutex sharedMutex;
std::weak_ptr<const WordIndex> sharedIndex;

// The cache file: this header, then the nodes, then the twin list, in this machine's byte order.
struct CacheHeader {
    char magic[8];
    std::uint64_t key;
    std::uint64_t nodes;
    std::uint64_t twins;
};
constexpr char kMagic[8] = {'T', 'X', 'I', 'N', 'D', 'E', 'X', '1'};

}  // namespace

std::shared_ptr<const WordIndex> WordIndex::For(const Dictionary& dictionary,
                                                const LetterSet& letters) {
    std::lock_guard lock(sharedMutex);
    std::shared_ptr<const WordIndex> index = sharedIndex.lock();
    if (!index || index->Revision() != dictionary.Revision() || &index->Letters() != &letters) {
        index = std::make_shared<const WordIndex>(dictionary, letters);
        sharedIndex = index;
    }
    return index;
}

std::shared_ptr<const WordIndex> WordIndex::Cached(const Dictionary& dictionary,
                                                   const LetterSet& letters,
                                                   const std::string& cachePath) {
    std::lock_guard lock(sharedMutex);
    std::shared_ptr<const WordIndex> index = sharedIndex.lock();
    if (index && index->Revision() == dictionary.Revision() && &index->Letters() == &letters) {
        return index;
    }
    const std::uint64_t key = ContentKey(dictionary, letters);
    index = Read(dictionary, letters, cachePath, key);
    if (!index) {
        index = std::make_shared<const WordIndex>(dictionary, letters);
        index->Write(cachePath, key);
    }
    sharedIndex = index;
    return index;
}

namespace {
std::mutex cacheFolderMutex;
std::string cacheFolder;
}  // namespace

std::string WordIndex::CachePathFor(const std::string& dictionaryPath) {
    std::lock_guard lock(cacheFolderMutex);
    if (cacheFolder.empty()) return dictionaryPath + ".index";
    const std::size_t slash = dictionaryPath.rfind('/');
    const std::string name =
        slash == std::string::npos ? dictionaryPath : dictionaryPath.substr(slash + 1);
    return cacheFolder + (cacheFolder.back() == '/' ? "" : "/") + name + ".index";
}

void WordIndex::SetCacheFolder(const std::string& folder) {
    std::lock_guard lock(cacheFolderMutex);
    cacheFolder = folder;
}

std::uint64_t WordIndex::ContentKey(const Dictionary& dictionary, const LetterSet& letters) {
    std::uint64_t key = std::hash<std::string_view>{}(letters.Alphabet());
    for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
        const std::string_view words = dictionary.Bucket(length).substr(
            0, static_cast<std::size_t>(dictionary.WordCount(length)) * length);
        key = key * 1099511628211ull ^ std::hash<std::string_view>{}(words);
        key = key * 1099511628211ull ^ words.size();
    }
    return key;
}

WordIndex::WordIndex(const Dictionary& dictionary, const LetterSet& letters,
                     std::vector<Node> nodes, std::vector<std::uint32_t> twins)
    : revision_(dictionary.Revision()),
      letters_(letters),
      nodes_(std::move(nodes)),
      twins_(std::move(twins)) {}

std::shared_ptr<const WordIndex> WordIndex::Read(const Dictionary& dictionary,
                                                 const LetterSet& letters, const std::string& path,
                                                 std::uint64_t key) {
    std::ifstream in(path, std::ios::binary);
    CacheHeader header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return nullptr;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != key ||
        header.nodes == 0 || header.nodes > (1u << 28) || header.twins > (1u << 28)) {
        return nullptr;
    }
    std::vector<Node> nodes(header.nodes);
    std::vector<std::uint32_t> twins(header.twins);
    if (!in.read(reinterpret_cast<char*>(nodes.data()),
                 static_cast<std::streamsize>(nodes.size() * sizeof(Node))) ||
        !in.read(reinterpret_cast<char*>(twins.data()),
                 static_cast<std::streamsize>(twins.size() * sizeof(std::uint32_t))) ||
        in.peek() != std::ifstream::traits_type::eof()) {
        return nullptr;
    }
    // A damaged file must not send the search outside the nodes or the twin list.
    for (const Node& n : nodes) {
        if (n.childMask != 0 && (n.firstChild >= nodes.size() ||
                                 nodes.size() - n.firstChild < CountBits(n.childMask))) {
            return nullptr;
        }
        if ((n.word & kTwins) != 0) {
            const std::uint32_t place = n.word & ~kTwins;
            if (place >= twins.size() || twins.size() - place - 1 < twins[place]) return nullptr;
        }
    }
    return std::shared_ptr<const WordIndex>(
        new WordIndex(dictionary, letters, std::move(nodes), std::move(twins)));
}

void WordIndex::Write(const std::string& path, std::uint64_t key) const {
    CacheHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.nodes = nodes_.size();
    header.twins = twins_.size();
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(nodes_.data()), nodes_.size() * sizeof(Node));
    bytes.append(reinterpret_cast<const char*>(twins_.data()),
                 twins_.size() * sizeof(std::uint32_t));
    ReplaceFileContents(path, bytes);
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
                entries.push_back(
                    {word, static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(length)});
            }
        }
    }
    // Letter codes follow the alphabet, and the alphabets are in byte order, so byte order is
    // code order; twins keep their dictionary order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const int order = a.word.compare(b.word);
        return order != 0 ? order < 0 : a.index < b.index;
    });
    // Breadth first, so that nodes lie level by level.
    nodes_.reserve(entries.size() * 2 + 1);
    nodes_.emplace_back();
    std::deque<Pending> pending{{kRoot, 0, static_cast<std::uint32_t>(entries.size()), 0}};
    while (!pending.empty()) {
        const Pending p = pending.front();
        pending.pop_front();
        // The entries share their first p.depth letters; the words of that length sort first.
        std::uint32_t rest = p.begin;
        while (rest != p.end && entries[rest].length == p.depth)
            ++rest;
        if (rest - p.begin == 1) {
            nodes_[p.node].word = entries[p.begin].index;
        } else if (rest != p.begin) {
            nodes_[p.node].word = kTwins | static_cast<std::uint32_t>(twins_.size());
            twins_.push_back(rest - p.begin);
            for (std::uint32_t e = p.begin; e != rest; ++e)
                twins_.push_back(entries[e].index);
        }
        if (rest != p.begin) nodes_[p.node].lengthsBelow = 1u << p.depth;

        std::uint32_t mask = 0;
        for (std::uint32_t e = rest; e != p.end; ++e) {
            mask |= 1u << letters_.LetterCode(entries[e].word[p.depth]);
        }
        nodes_[p.node].childMask = mask;
        nodes_[p.node].firstChild = static_cast<std::uint32_t>(nodes_.size());
        nodes_.resize(nodes_.size() + CountBits(mask));
        std::uint32_t child = nodes_[p.node].firstChild;
        for (std::uint32_t from = rest; from != p.end; ++child) {
            const char letter = entries[from].word[p.depth];
            std::uint32_t to = from;
            while (to != p.end && entries[to].word[p.depth] == letter)
                ++to;
            pending.push_back({child, from, to, p.depth + 1});
            from = to;
        }
    }
    // Children come after their parent, so one backward pass gathers the lengths below.
    for (std::size_t node = nodes_.size(); node-- > 0;) {
        const Node& n = nodes_[node];
        for (std::uint32_t c = 0; c < CountBits(n.childMask); ++c) {
            nodes_[node].lengthsBelow |= nodes_[n.firstChild + c].lengthsBelow;
        }
    }
    nodes_.shrink_to_fit();
}

}  // namespace Tessarix
