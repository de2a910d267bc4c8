// The pairing code: every bit of pin and secret survives the text; typing slips of case,
// blanks and dashes are forgiven, anything else is refused.

#include <gtest/gtest.h>

#include "network/NetworkErrors.h"
#include "network/PairingCode.h"

namespace {

using namespace Tessarix::Net;
using Tessarix::ENetwork;

// Sends codes through FormatCode and ParseCode and expects them back unchanged, then tries text
// that ParseCode must forgive or refuse, and last checks how PinOf cuts a pin out of a
// fingerprint. The chosen codes have all bits clear, all bits set, a mixed pattern, and only the
// pin's highest and the secret's lowest bit, so a bit lost at either end shows.
TEST(PairingCode, EveryBitSurvivesTheText) {
    const PairingCode codes[] = {
        {0, 0},
        {(std::uint64_t{1} << kPinBits) - 1, (std::uint64_t{1} << kSecretBits) - 1},
        {0x0123456789abcdeULL, 0x13579bdf02ULL},
        {std::uint64_t{1} << (kPinBits - 1), 1},
    };
    for (const PairingCode& code : codes) {
        const std::string text = FormatCode(code);
        EXPECT_EQ(text.size(), kCodeCharacters + 4) << text;
        EXPECT_EQ(text.find_first_of("01IO"), std::string::npos) << text;
        EXPECT_EQ(ParseCode(text), code) << text;
    }
}

TEST(PairingCode, TypingSlipsAreForgivenOtherTextRefused) {
    const PairingCode code{0x0fedcba98765432ULL, 0xfedcba9876ULL};
    std::string text = FormatCode(code);
    std::string sloppy;
    for (const char c : text)
        sloppy += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
    EXPECT_EQ(ParseCode(sloppy), code);
    // Position 12 lies inside the third group, so the added dashes stand where FormatCode writes
    // none.
    EXPECT_EQ(ParseCode(" " + text.substr(0, 12) + "--" + text.substr(12)), code);

    // In turn: a character short, one too many, then O, 1 and an underscore put in place of a good
    // character so that the length stays right, and nothing at all.
    const std::string refused[] = {text.substr(0, text.size() - 1),
                                   text + "A",
                                   "O" + text.substr(1),
                                   text.substr(0, 5) + "1" + text.substr(6),
                                   text.substr(0, 5) + "_" + text.substr(6),
                                   ""};
    for (const std::string& bad : refused) {
        EXPECT_THROW(ParseCode(bad), ENetwork) << bad;
    }
}

TEST(PairingCode, ThePinIsTheFingerprintsFirstBits) {
    const std::string print =
        std::string("\xff\x00\x00\x00\x00\x00\x00\x1f", 8) + std::string(24, 0x55);
    // The first seven bytes give 56 bits. The last four come from the upper half of 0x1f, which is
    // 1; its lower half must not get in.
    EXPECT_EQ(PinOf(print), (std::uint64_t{0xff} << (kPinBits - 8)) | 0x1);
    EXPECT_THROW(PinOf("short"), ENetwork);
}

}  // namespace
