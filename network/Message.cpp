#include "network/Message.h"

#include <array>
#include <charconv>

#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

// What each kind carries after its turn count.
enum class Body { None, Digest, DigestAndCount, Text, Count, YesNo };

struct KindInfo {
    Kind kind;
    const char* name;
    Body body;
};

constexpr std::array<KindInfo, 15> kKinds = {{
    {Kind::Challenge, "challenge", Body::Digest},
    {Kind::Proof, "proof", Body::DigestAndCount},
    {Kind::Welcome, "welcome", Body::None},
    {Kind::Start, "start", Body::Text},
    {Kind::Move, "move", Body::Text},
    {Kind::Outcome, "outcome", Body::Text},
    {Kind::Refusal, "refusal", Body::Text},
    {Kind::Rewind, "rewind", Body::None},
    {Kind::TakeBack, "takeback", Body::Count},
    {Kind::Answer, "answer", Body::YesNo},
    {Kind::Refuse, "refuse", Body::Text},
    {Kind::Ping, "ping", Body::None},
    {Kind::Pong, "pong", Body::None},
    {Kind::Bye, "bye", Body::None},
    {Kind::Record, "record", Body::Text},
}};

const KindInfo& InfoOf(Kind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) return info;
    }
    throw ENetwork("a message of no known kind");
}

[[noreturn]] void Malformed(const std::string& what) {
    throw ENetwork("malformed message: " + what);
}

// One word up to the next blank; the view moves past the blank.
std::string_view TakeWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return word;
}

int Count(std::string_view word, int largest, const char* what) {
    int value = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        (word.size() > 1 && word.front() == '0') || value < 0 || value > largest) {
        Malformed(std::string(what) + " is no count");
    }
    return value;
}

bool IsHexDigest(std::string_view word) {
    if (word.size() != kDigestHex) return false;
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Valid UTF-8 (shortest forms, no surrogates) without control characters, not empty, with
// no blank at either end.
bool IsCleanText(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) return false;
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t code = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            extra = 1;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            extra = 2;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) ||
            (code >= 0x80 && code < 0xa0)) {
            return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

std::string Format(const Message& message) {
    const KindInfo& info = InfoOf(message.kind);
    std::string text = std::string(info.name) + ' ' + std::to_string(message.turn);
    switch (info.body) {
        case Body::None:
            break;
        case Body::Digest:
        case Body::Text:
        case Body::YesNo:
            text += ' ' + message.text;
            break;
        case Body::DigestAndCount:
            text += ' ' + message.text + ' ' + std::to_string(message.number);
            break;
        case Body::Count:
            text += ' ' + std::to_string(message.number);
            break;
    }
    return text;
}

Message Parse(std::string_view payload) {
    if (payload.empty() || payload.size() > kLargestPayload) Malformed("wrong length");
    std::string_view rest = payload;
    const std::string_view name = TakeWord(rest);
    const KindInfo* info = nullptr;
    for (const KindInfo& candidate : kKinds) {
        if (name == candidate.name) info = &candidate;
    }
    if (info == nullptr) Malformed("unknown kind");
    Message message;
    message.kind = info->kind;
    const bool hasBody = payload.find(' ', name.size() + 1) != std::string_view::npos;
    message.turn = Count(TakeWord(rest), kLargestTurn, "the turn");
    if ((info->body == Body::None) == hasBody) {
        Malformed(hasBody ? "words after the turn" : "nothing after the turn");
    }
    switch (info->body) {
        case Body::None:
            break;
        case Body::Digest:
            if (!IsHexDigest(rest)) Malformed("no digest");
            message.text = std::string(rest);
            break;
        case Body::DigestAndCount: {
            const std::string_view digest = TakeWord(rest);
            if (!IsHexDigest(digest)) Malformed("no digest");
            message.text = std::string(digest);
            message.number = Count(rest, kLargestTurn, "the turns held");
            break;
        }
        case Body::Text:
            if (!IsCleanText(rest)) Malformed("the text is not clean UTF-8");
            message.text = std::string(rest);
            break;
        case Body::Count:
            message.number = Count(rest, kLargestTurn, "the number of turns");
            if (message.number == 0) Malformed("nothing to take back");
            break;
        case Body::YesNo:
            if (rest != "yes" && rest != "no") Malformed("the answer is neither yes nor no");
            message.text = std::string(rest);
            break;
    }
    return message;
}

std::string Frame(const Message& message) {
    const std::string payload = Format(message);
    if (payload.size() > kLargestPayload) throw ENetwork("a message too large to send");
    // Nothing is sent that the other side's reader would refuse.
    Parse(payload);
    const auto size = static_cast<std::uint32_t>(payload.size());
    std::string frame = {'T',
                         'X',
                         static_cast<char>(kProtocolVersion),
                         static_cast<char>(size >> 24),
                         static_cast<char>((size >> 16) & 0xff),
                         static_cast<char>((size >> 8) & 0xff),
                         static_cast<char>(size & 0xff)};
    return frame + payload;
}

void FrameReader::Append(std::string_view bytes) {
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.append(bytes);
}

bool FrameReader::Next(Message& message) {
    const std::string_view held = std::string_view(buffer_).substr(start_);
    if (held.size() >= 2 && (held[0] != 'T' || held[1] != 'X')) {
        throw ENetwork("malformed message: no frame");
    }
    if (held.size() < kHeaderSize) return false;
    const auto version = static_cast<unsigned char>(held[2]);
    if (version != kProtocolVersion) {
        throw ENetwork("the other program speaks version " + std::to_string(version) +
                       " of the network game, this one version " +
                       std::to_string(kProtocolVersion));
    }
    std::uint32_t size = 0;
    for (std::size_t i = 3; i < kHeaderSize; ++i) {
        size = (size << 8) | static_cast<unsigned char>(held[i]);
    }
    if (size == 0 || size > kLargestPayload) {
        throw ENetwork("a message of " + std::to_string(size) + " bytes (at most " +
                       std::to_string(kLargestPayload) + ")");
    }
    if (held.size() < kHeaderSize + size) return false;
    message = Parse(held.substr(kHeaderSize, size));
    start_ += kHeaderSize + size;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return true;
}

}  // namespace Tessarix::Net
