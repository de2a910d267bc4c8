/*
 * Derives the relay's topic and keys from the pairing code, and seals and opens the packets sent
 * under them. Host and guest each run DeriveRelayKeys on the same code and arrive at the same keys
 * without exchanging any. Seal writes the header in clear, then the nonce, then the encrypted
 * contents; Unseal takes the same layout apart and returns a packet once the tag has proved header
 * and contents unchanged. Sessions and the order of counters are left to the callers.
 */
#include "network/RelayCrypto.h"

#include <sodium.h>

#include <algorithm>

#include "network/NetworkErrors.h"

namespace Tessarix::Net {
namespace {

// Kind, two session numbers and counter make 41 bytes. With a nonce of 24 and a tag of 16, the
// smallest packet, one without contents, has 81.
constexpr std::size_t kAssociated = 1 + 16 + 16 + 8;
constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The extra byte holds the terminating zero; the context itself is exactly 8 characters.
constexpr char kContext[crypto_kdf_CONTEXTBYTES + 1] = "VelloraR";

void StartSodium() {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure and repeated calls do no harm.
    if (sodium_init() < 0) throw ENetwork("libsodium cannot be started");
}

// Unseal reads these fields back by fixed offsets: kind at 0, guest at 1, host at 17, counter at
// 33. A change here must be made there as well.
std::string Associated(const Packet& packet) {
    std::string data(1, static_cast<char>(packet.kind));
    data.append(reinterpret_cast<const char*>(packet.guest.data()), packet.guest.size());
    data.append(reinterpret_cast<const char*>(packet.host.data()), packet.host.size());
    for (int shift = 56; shift >= 0; shift -= 8) {
        data += static_cast<char>((packet.counter >> shift) & 0xff);
    }
    return data;
}

}  // namespace

// Both programs must use the same cost, or their topics and keys differ and they never meet.
RelayKeys DeriveRelayKeys(const PairingCode& code, StretchCost cost) {
    StartSodium();
    // The code is formatted afresh, so the way the guest typed it, with small letters or without
    // dashes, does not change the keys.
    const std::string password = FormatCode(code);
    // One salt for the protocol's version: the code itself is random enough to need no other.
    unsigned char salt[crypto_pwhash_SALTBYTES];
    const char label[] = "Vellora relay 1";
    crypto_generichash(salt, sizeof salt, reinterpret_cast<const unsigned char*>(label),
                       sizeof label - 1, nullptr, 0);
    const bool slow = cost == StretchCost::Slow;
    unsigned char master[crypto_kdf_KEYBYTES];
    if (crypto_pwhash(master, sizeof master, password.data(), password.size(), salt,
                      slow ? crypto_pwhash_OPSLIMIT_MODERATE : crypto_pwhash_OPSLIMIT_MIN,
                      slow ? crypto_pwhash_MEMLIMIT_MODERATE : crypto_pwhash_MEMLIMIT_MIN,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw ENetwork("not enough memory to derive the relay's keys");
    }
    RelayKeys keys;
    unsigned char topic[16];
    // The numbers 1, 2 and 3 keep the three results independent: the broker sees the topic but
    // cannot work out a key from it. Both sides must use the same numbers.
    crypto_kdf_derive_from_key(topic, sizeof topic, 1, kContext, master);
    crypto_kdf_derive_from_key(keys.hostToGuest.data(), keys.hostToGuest.size(), 2, kContext,
                               master);
    crypto_kdf_derive_from_key(keys.guestToHost.data(), keys.guestToHost.size(), 3, kContext,
                               master);
    sodium_memzero(master, sizeof master);
    char hex[2 * sizeof topic + 1];
    sodium_bin2hex(hex, sizeof hex, topic, sizeof topic);
    keys.topic = hex;
    return keys;
}

SessionNumber NewSessionNumber() {
    StartSodium();
    SessionNumber number{};
    randombytes_buf(number.data(), number.size());
    return number;
}

std::string Seal(const RelayKey& key, const Packet& packet) {
    StartSodium();
    const std::string associated = Associated(packet);
    unsigned char nonce[kNonce];
    // A nonce must not repeat under one key. At 24 bytes, random ones can be used without keeping
    // a count.
    randombytes_buf(nonce, sizeof nonce);
    std::string out = associated;
    out.append(reinterpret_cast<const char*>(nonce), sizeof nonce);
    std::string sealed(packet.contents.size() + kTag, '\0');
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(sealed.data()), &length,
        reinterpret_cast<const unsigned char*>(packet.contents.data()), packet.contents.size(),
        reinterpret_cast<const unsigned char*>(associated.data()), associated.size(), nullptr,
        nonce, key.data());
    sealed.resize(static_cast<std::size_t>(length));
    return out + sealed;
}

std::optional<Packet> Unseal(const RelayKey& key, std::string_view bytes, std::size_t largest) {
    // The size is checked before anything is read, so the offsets below stay inside the text and
    // sealed.size() - kTag cannot wrap around.
    if (bytes.size() < kAssociated + kNonce + kTag ||
        bytes.size() > kAssociated + kNonce + kTag + largest) {
        return std::nullopt;
    }
    Packet packet;
    const auto kind = static_cast<unsigned char>(bytes[0]);
    if (kind < 1 || kind > 3) return std::nullopt;
    packet.kind = static_cast<PacketKind>(kind);
    std::copy_n(bytes.begin() + 1, 16, packet.guest.begin());
    std::copy_n(bytes.begin() + 17, 16, packet.host.begin());
    for (std::size_t i = 33; i < kAssociated; ++i) {
        // Most significant byte first: final bytes 1 and 2 after zeros give 1 * 256 + 2 = 258.
        packet.counter = (packet.counter << 8) | static_cast<unsigned char>(bytes[i]);
    }
    const std::string_view sealed = bytes.substr(kAssociated + kNonce);
    packet.contents.resize(sealed.size() - kTag);
    unsigned long long length = 0;
    // The header fields were copied before they were verified. The decryption covers them as
    // associated data, so a changed kind, number or counter fails here and the packet is not
    // returned.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(packet.contents.data()), &length, nullptr,
            reinterpret_cast<const unsigned char*>(sealed.data()), sealed.size(),
            reinterpret_cast<const unsigned char*>(bytes.data()), kAssociated,
            reinterpret_cast<const unsigned char*>(bytes.data() + kAssociated), key.data()) != 0) {
        return std::nullopt;
    }
    packet.contents.resize(static_cast<std::size_t>(length));
    return packet;
}

}  // namespace Tessarix::Net
