#include "ai/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>

#include "core/FileReplace.h"
#include "core/RegularFile.h"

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
// The sum covers every byte but its own, so that a flipped bit anywhere is found: a damaged tree
// that still looks well-formed would have the computer lay words the dictionary lacks.
struct CacheHeader {
    char magic[8];
    std::uint64_t key;
    std::uint64_t nodes;
    std::uint64_t twins;
    std::uint64_t sum;
};
constexpr char kMagic[8] = {'T', 'X', 'I', 'N', 'D', 'E', 'X', '2'};
// Far beyond the index of any word list the game can load.
constexpr std::uint64_t kMostEntries = 1u << 28;

// Eight bytes at a time; each step is one-to-one in the running value and in the word read, so
// any change inside one word changes the result. The file's length is the header's business.
std::uint64_t CacheSum(std::string_view bytes) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ull;
    const auto mix = [&sum](std::uint64_t word) {
        sum = (sum ^ word) * 0xBF58476D1CE4E5B9ull;
        sum ^= sum >> 31;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        mix(word);
    }
    std::uint64_t last = 0;
    std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    mix(last ^ (static_cast<std::uint64_t>(bytes.size() - at) << 56));
    return sum;
}

// The sum of a whole file: its header without the sum, then the rest.
std::uint64_t CacheSum(const CacheHeader& header, std::string_view rest) {
    CacheHeader summed = header;
    summed.sum = 0;
    const std::uint64_t head =
        CacheSum(std::string_view(reinterpret_cast<const char*>(&summed), sizeof summed));
    return head ^ CacheSum(rest) * 0x94D049BB133111EBull;
}

}  // namespace

bool WordIndex::MadeFrom(const Dictionary& dictionary, const LetterSet& letters,
                         const OffensiveWords* avoided) const {
    return revision_ == dictionary.Revision() && &letters_ == &letters &&
           KeyOf(avoided_.get()) == KeyOf(avoided);
}

std::shared_ptr<const WordIndex> WordIndex::For(const Dictionary& dictionary,
                                                const LetterSet& letters, Avoided avoided) {
    std::lock_guard lock(sharedMutex);
    std::shared_ptr<const WordIndex> index = sharedIndex.lock();
    if (!index || !index->MadeFrom(dictionary, letters, avoided.get())) {
        index = std::make_shared<const WordIndex>(dictionary, letters, std::move(avoided));
        sharedIndex = index;
    }
    return index;
}

std::shared_ptr<const WordIndex> WordIndex::Cached(const Dictionary& dictionary,
                                                   const LetterSet& letters,
                                                   const std::string& cachePath, Avoided avoided) {
    std::lock_guard lock(sharedMutex);
    std::shared_ptr<const WordIndex> index = sharedIndex.lock();
    if (index && index->MadeFrom(dictionary, letters, avoided.get())) return index;
    const std::uint64_t key = ContentKey(dictionary, letters, avoided.get());
    index = Read(dictionary, letters, avoided, cachePath, key);
    if (!index) {
        index = std::make_shared<const WordIndex>(dictionary, letters, std::move(avoided));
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

std::uint64_t WordIndex::ContentKey(const Dictionary& dictionary, const LetterSet& letters,
                                    const OffensiveWords* avoided) {
    std::uint64_t key = std::hash<std::string_view>{}(letters.Alphabet());
    if (KeyOf(avoided) != 0) key = key * 1099511628211ull ^ KeyOf(avoided);
    for (int length = Dictionary::kShortestWord; length <= Dictionary::kLongestWord; ++length) {
        const std::string_view words = dictionary.Bucket(length).substr(
            0, static_cast<std::size_t>(dictionary.WordCount(length)) * length);
        key = key * 1099511628211ull ^ std::hash<std::string_view>{}(words);
        key = key * 1099511628211ull ^ words.size();
    }
    return key;
}

WordIndex::WordIndex(const Dictionary& dictionary, const LetterSet& letters, Avoided avoided,
                     std::vector<Node> nodes, std::vector<std::uint32_t> twins)
    : revision_(dictionary.Revision()),
      letters_(letters),
      avoided_(std::move(avoided)),
      nodes_(std::move(nodes)),
      twins_(std::move(twins)) {}

std::shared_ptr<const WordIndex> WordIndex::Read(const Dictionary& dictionary,
                                                 const LetterSet& letters, const Avoided& avoided,
                                                 const std::string& path, std::uint64_t key) {
    // Only a regular file: a FIFO in its place would keep the game waiting.
    const std::optional<std::string> file = ReadRegularFile(
        path, sizeof(CacheHeader) + kMostEntries * (sizeof(Node) + sizeof(std::uint32_t)));
    CacheHeader header{};
    if (!file || file->size() < sizeof header) return nullptr;
    std::memcpy(&header, file->data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.key != key ||
        header.nodes == 0 || header.nodes > kMostEntries || header.twins > kMostEntries ||
        file->size() !=
            sizeof header + header.nodes * sizeof(Node) + header.twins * sizeof(std::uint32_t)) {
        return nullptr;
    }
    const std::string_view rest = std::string_view(*file).substr(sizeof header);
    if (CacheSum(header, rest) != header.sum) return nullptr;
    std::vector<Node> nodes(header.nodes);
    std::vector<std::uint32_t> twins(header.twins);
    std::memcpy(nodes.data(), rest.data(), nodes.size() * sizeof(Node));
    if (!twins.empty()) {
        std::memcpy(twins.data(), rest.data() + nodes.size() * sizeof(Node),
                    twins.size() * sizeof(std::uint32_t));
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
        new WordIndex(dictionary, letters, avoided, std::move(nodes), std::move(twins)));
}

void WordIndex::Write(const std::string& path, std::uint64_t key) const {
    CacheHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.key = key;
    header.nodes = nodes_.size();
    header.twins = twins_.size();
    std::string rest(reinterpret_cast<const char*>(nodes_.data()), nodes_.size() * sizeof(Node));
    rest.append(reinterpret_cast<const char*>(twins_.data()),
                twins_.size() * sizeof(std::uint32_t));
    header.sum = CacheSum(header, rest);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += rest;
    ReplaceFileContents(path, bytes);
}

WordIndex::WordIndex(const Dictionary& dictionary, const LetterSet& letters, Avoided avoided)
    : revision_(dictionary.Revision()), letters_(letters), avoided_(std::move(avoided)) {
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
            if (std::all_of(word.begin(), word.end(), isLetter) && !Avoids(word)) {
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
