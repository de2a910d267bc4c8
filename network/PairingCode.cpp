#include "network/PairingCode.h"

#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
static_assert(kAlphabet.size() == 32);
static_assert(kPinBits + kSecretBits == 5 * static_cast<int>(kCodeCharacters));

constexpr std::uint64_t Mask(int bits) {
    return (std::uint64_t{1} << bits) - 1;
}

}  // namespace

std::uint64_t PinOf(std::string_view fingerprint) {
    if (fingerprint.size() < 8) throw ENetwork("a fingerprint too short to pin");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        value = (value << 8) | static_cast<unsigned char>(fingerprint[i]);
    }
    return value >> (64 - kPinBits);
}

std::array<unsigned char, 5> SecretBytes(std::uint64_t secret) {
    std::array<unsigned char, 5> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<unsigned char>((secret >> (8 * (bytes.size() - 1 - i))) & 0xff);
    }
    return bytes;
}

std::string FormatCode(const PairingCode& code) {
    // 100 bits: the pin's 60, then the secret's 40, five at a time from the top.
    std::string text;
    for (std::size_t i = 0; i < kCodeCharacters; ++i) {
        const int at = 95 - 5 * static_cast<int>(i);  // the lowest bit of this character
        std::uint64_t value = 0;
        if (at >= kSecretBits) {
            value = (code.pin >> (at - kSecretBits)) & 31;
        } else {
            value = (code.secret >> at) & 31;
        }
        if (i > 0 && i % 4 == 0) text += '-';
        text += kAlphabet[value];
    }
    return text;
}

PairingCode ParseCode(std::string_view text) {
    PairingCode code;
    std::size_t count = 0;
    for (const char raw : text) {
        if (raw == ' ' || raw == '-') continue;
        const char c = raw >= 'a' && raw <= 'z' ? static_cast<char>(raw - 'a' + 'A') : raw;
        const std::size_t value = kAlphabet.find(c);
        if (value == std::string_view::npos || c == '\0') {
            throw ENetwork("the code holds a character that no code has");
        }
        if (count == kCodeCharacters) throw ENetwork("the code is too long");
        const int at = 95 - 5 * static_cast<int>(count);
        if (at >= kSecretBits) {
            code.pin |= static_cast<std::uint64_t>(value) << (at - kSecretBits);
        } else {
            code.secret |= static_cast<std::uint64_t>(value) << at;
        }
        ++count;
    }
    if (count < kCodeCharacters) throw ENetwork("the code is too short");
    code.pin &= Mask(kPinBits);
    code.secret &= Mask(kSecretBits);
    return code;
}

}  // namespace Tessarix::Net
