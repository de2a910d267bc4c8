// The messages and their frames: what is written reads back the same, and the reader refuses
// everything else with ENetwork.

#include <gtest/gtest.h>

#include "network/Message.h"
#include "network/NetworkErrors.h"

namespace {

using namespace Tessarix::Net;
using Tessarix::ENetwork;

const std::string kDigest(64, 'a');

std::string Header(char version, std::uint32_t size) {
    return {'T',
            'X',
            version,
            static_cast<char>(size >> 24),
            static_cast<char>((size >> 16) & 0xff),
            static_cast<char>((size >> 8) & 0xff),
            static_cast<char>(size & 0xff)};
}

TEST(Message, EveryKindReadsBackAsWritten) {
    const Message messages[] = {
        {Kind::Challenge, 0, kDigest, 0},
        {Kind::Proof, 0, kDigest, 12},
        {Kind::Welcome, 12, {}, 0},
        {Kind::Start, 0, "language english seat 2 Ann Lee", 0},
        {Kind::Move, 12, "place 7,7=T 7,8=I", 0},
        {Kind::Outcome, 13, "Слово ДОМ 12", 0},
        {Kind::Refusal, 12, "The word must touch another one", 0},
        {Kind::Rewind, 12, {}, 0},
        {Kind::Record, 40, "turn 1 seat 1 pass rack ABCDEFG score 0 total 0 0 drew -", 0},
        {Kind::TakeBack, 12, {}, 2},
        {Kind::Answer, 12, "no", 0},
        {Kind::Refuse, 0, "wrong code", 0},
        {Kind::Ping, 9999, {}, 0},
        {Kind::Pong, 3, {}, 0},
        {Kind::Bye, 40, {}, 0},
    };
    for (const Message& message : messages) {
        FrameReader reader;
        reader.Append(Frame(message));
        Message read;
        ASSERT_TRUE(reader.Next(read)) << Format(message);
        EXPECT_EQ(read, message) << Format(message);
        EXPECT_EQ(reader.Pending(), 0u);
    }
}

TEST(Message, MalformedPayloadsAreRefused) {
    const std::string refused[] = {
        "",
        "hello 0",                              // no such kind
        "ping",                                 // no turn
        "ping 01",                              // a leading zero
        "ping -1",                              // not a count
        "ping 10000",                           // beyond the largest turn
        "ping 0 extra",                         // words after a kind without any
        "ping  0",                              // two blanks
        "move 3",                               // no text
        "move 3 ",                              // empty text
        "move 3  place",                        // a blank at the start of the text
        "move 3 place\n7,7=T",                  // a control character
        "move 3 \xc3",                          // UTF-8 cut short
        "move 3 \xc0\xaf",                      // an overlong form
        "move 3 \xed\xa0\x80",                  // a surrogate
        "move 3 \xc2\x85",                      // a C1 control
        "challenge 0 abc",                      // no digest
        "challenge 0 " + std::string(64, 'A'),  // upper-case hex
        "proof 0 " + kDigest,                   // no count
        "proof 0 " + kDigest + " x",            // not a count
        "takeback 3 0",                         // nothing to take back
        "answer 3 maybe",                       // neither yes nor no
        "Ping 0",                               // kinds are lower case
        std::string(kLargestPayload + 1, 'a'),
    };
    for (const std::string& payload : refused) {
        EXPECT_THROW(Parse(payload), ENetwork) << payload;
    }
}

TEST(Message, FramesArriveInAnyPieces) {
    const std::string stream = Frame({Kind::Welcome, 4, {}, 0}) + Frame({Kind::Bye, 4, {}, 0});
    FrameReader reader;
    std::vector<Message> read;
    for (const char byte : stream) {
        reader.Append(std::string_view(&byte, 1));
        Message message;
        while (reader.Next(message))
            read.push_back(message);
    }
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].kind, Kind::Welcome);
    EXPECT_EQ(read[1].kind, Kind::Bye);
}

TEST(Message, BadFramesAreRefusedAsSoonAsTheHeaderShowsIt) {
    struct Case {
        const char* rule;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"a frame starts with its mark", "GET / HTTP/1.1\r\n", "no frame"},
        {"another version is named", Header(2, 6) + "ping 0", "version 2"},
        {"an empty payload", Header(1, 0), "0 bytes"},
        // Refused from the header alone: the reader never waits for the megabyte.
        {"a payload over the limit", Header(1, 1 << 20), "1048576 bytes"},
        {"a payload that does not parse", Header(1, 4) + "ping", "malformed"},
    };
    for (const Case& c : cases) {
        FrameReader reader;
        reader.Append(c.bytes);
        Message message;
        try {
            reader.Next(message);
            ADD_FAILURE() << c.rule;
        } catch (const ENetwork& e) {
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << c.rule << ": " << e.Message();
            EXPECT_EQ(e.Code(), -309);
        }
    }
    EXPECT_THROW(Frame({Kind::Move, 1, std::string(kLargestPayload, 'a'), 0}), ENetwork);
}

}  // namespace
