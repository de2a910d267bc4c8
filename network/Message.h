#pragma once
// One message between the two programs of a network game, and its frame on the wire.
//
// A frame is a header of 7 bytes, then the payload:
//   "TX"        2 bytes, the mark of a frame
//   version     1 byte, the protocol's version (kProtocolVersion)
//   length      4 bytes, big-endian, 1 to kLargestPayload
// The payload is one line of UTF-8 text, words separated by one blank: the kind, the sender's
// count of turns played, then the kind's own words:
//   challenge 0 5f1c...e2          the host's first word: 32 random bytes, hex
//   proof 0 9a0b...77 12           the guest's answer (HMAC, hex) and the turns it already has
//   welcome 12                     the host accepts; it has played 12 turns
//   start 0 TEXT                   the guest: its seat as it wants it recorded; the host: a
//                                  line of the game's start as the guest may see it
//   move 12 TEXT                   the guest's move for turn 13 (the game's move value)
//   outcome 13 TEXT                turn 13 as the guest may see it
//   refusal 12 TEXT                the guest's move for turn 13 was refused; the rules' message
//   rewind 12                      the host: the guest is to hold the first 12 turns; the
//                                  turns after them follow as outcomes
//   takeback 12 2                  the sender asks to take back its last 2 turns
//   answer 12 yes                  ... and the other's answer: yes or no
//   record 40 TEXT                 a line of the host's record, once the game is over
//   refuse 0 TEXT                  the sender closes the link; the reason for the player
//   ping 12 / pong 12              a link that is quiet too long is dead
//   bye 40                         the game is over or left; the link closes
// A turn count is 0 to kLargestTurn without leading zeros. Anything else is refused.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessarix::Net {

inline constexpr std::uint8_t kProtocolVersion = 1;
inline constexpr std::size_t kHeaderSize = 7;
// A game's largest text (its start with both names, a move of 25 tiles with its words) is far
// below this.
inline constexpr std::size_t kLargestPayload = 4096;
inline constexpr int kLargestTurn = 9999;
inline constexpr std::size_t kDigestHex = 64;  // a SHA-256 value in hex

enum class Kind {
    Challenge,
    Proof,
    Welcome,
    Start,
    Move,
    Outcome,
    Refusal,
    Rewind,
    TakeBack,
    Answer,
    Refuse,
    Ping,
    Pong,
    Bye,
    Record,
};

struct Message {
    Kind kind = Kind::Ping;
    int turn = 0;
    // The kind's words: the hex digest (challenge, proof), the game's text (start, move,
    // outcome, record), a reason (refusal, refuse), "yes" or "no" (answer); empty for the rest.
    std::string text;
    int number = 0;  // proof: the turns the guest has; takeback: how many turns
    bool operator==(const Message&) const = default;
};

// The payload's text; the message must be one Parse accepts.
std::string Format(const Message& message);
// Throws ENetwork saying what is wrong.
Message Parse(std::string_view payload);

// The whole frame of a message. Throws ENetwork when the payload would be too large or is one
// Parse refuses.
std::string Frame(const Message& message);

// Cuts frames from a byte stream as it arrives. Refuses (ENetwork) a wrong mark, another
// version, a length out of range and any payload Parse refuses; after a refusal the reader
// is spent, as is the link.
class FrameReader {
public:
    void Append(std::string_view bytes);
    // The next whole message, or false when more bytes are needed.
    bool Next(Message& message);
    // Bytes held that are no whole frame yet.
    std::size_t Pending() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
};

}  // namespace Tessarix::Net
