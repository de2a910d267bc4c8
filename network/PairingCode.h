#pragma once
// The pairing code that the host reads to the guest: 20 characters in five groups of four,
// such as "7KQM-2XHD-PA9R-WN4C-E6TF". Each character carries 5 bits of 100:
//   the first 60 bits   the start of the SHA-256 fingerprint of the host's certificate, which
//                       the guest pins: a program with another certificate is not the host
//   the last 40 bits    a secret the guest proves it knows over the encrypted link; the host
//                       limits the failed proofs, so it cannot be guessed online
// The alphabet leaves out 0, 1, I and O, which are easily mistaken for each other. Reading is
// forgiving about case, blanks and dashes, and strict about everything else.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tessarix::Net {

inline constexpr int kPinBits = 60;
inline constexpr int kSecretBits = 40;
inline constexpr std::size_t kCodeCharacters = 20;

struct PairingCode {
    std::uint64_t pin = 0;     // kPinBits bits
    std::uint64_t secret = 0;  // kSecretBits bits
    bool operator==(const PairingCode&) const = default;
};

// The first kPinBits bits of a fingerprint (at least 8 bytes).
std::uint64_t PinOf(std::string_view fingerprint);
// The secret as 5 bytes, most significant first: the key of the proof.
std::array<unsigned char, 5> SecretBytes(std::uint64_t secret);

std::string FormatCode(const PairingCode& code);
// Throws ENetwork saying what is wrong with the text.
PairingCode ParseCode(std::string_view text);

}  // namespace Tessarix::Net
