#pragma once
// The relay's end-to-end protection (libsodium), so that the broker between the two programs
// learns nothing but timing and sizes.
//
// Keys: the pairing code's text is stretched with Argon2id (crypto_pwhash) at a deliberately
// slow setting into a master key, from which the game's topic and one key per direction are
// derived. The code's 100 random bits make guessing it offline hopeless even from every packet.
//
// A packet, one per MQTT message:
//   kind       1 byte: 1 open (guest), 2 accept (host), 3 data
//   guest      16 bytes: the guest's fresh number for this session
//   host       16 bytes: the host's (zero in an open)
//   counter    8 bytes, big-endian: 0 for open and accept, then 1, 2, ... per direction
//   nonce      24 bytes, random
//   sealed     XChaCha20-Poly1305 of the contents, with everything before the nonce as the
//              associated data and the key of the packet's direction
// A receiver takes data only for its session and only with the next counter: a replayed or
// duplicated packet is dropped, one that skips a counter ends the link (something was lost).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "network/PairingCode.h"

namespace Tessarix::Net {

using RelayKey = std::array<unsigned char, 32>;
using SessionNumber = std::array<unsigned char, 16>;

struct RelayKeys {
    std::string topic;  // hex, 32 digits
    RelayKey hostToGuest{};
    RelayKey guestToHost{};
};

// Slow: what the programs use (Argon2id, libsodium's "moderate" limits: 256 MiB, a second or
// so). Quick: the least libsodium allows, for the tests of everything else.
enum class StretchCost { Slow, Quick };

// Throws ENetwork when libsodium cannot be started or runs out of memory.
RelayKeys DeriveRelayKeys(const PairingCode& code, StretchCost cost = StretchCost::Slow);

enum class PacketKind : unsigned char { Open = 1, Accept = 2, Data = 3 };

struct Packet {
    PacketKind kind = PacketKind::Data;
    SessionNumber guest{};
    SessionNumber host{};
    std::uint64_t counter = 0;
    std::string contents;
};

// A fresh random session number.
SessionNumber NewSessionNumber();

std::string Seal(const RelayKey& key, const Packet& packet);
// The packet when it is one sealed with `key` (its contents at most `largest` bytes); nothing
// for anything else, which the caller drops.
std::optional<Packet> Unseal(const RelayKey& key, std::string_view bytes, std::size_t largest);

}  // namespace Tessarix::Net
