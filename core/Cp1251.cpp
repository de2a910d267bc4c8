/*
 * Converts text between Windows-1251, UTF-16 and UTF-8, one character at a time. The
 * single-character ToWide and ToNarrow hold the mapping, and the string versions and the UTF-8
 * pair are loops around them. Every byte has a wide form, so that direction loses nothing, while a
 * character with no Windows-1251 byte becomes a question mark.
 */
#include "core/Cp1251.h"

#include <array>

namespace Tessarix {
namespace {

// Bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in order. 0x98 is unassigned and
// passes through as U+0098, as the system converter does.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// Three bytes are enough, as ToWide yields 16-bit values and no surrogates. U+0416 takes two: D0
// from its upper bits and 96 from the lower six.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char16_t ToWide(char c) {
    // char may be signed; without the cast, bytes from 0x80 up could be negative and upset the
    // comparisons and the index.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return kHighHalf[byte - 0x80];
}

char ToNarrow(char16_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    // The middle range has no order to compute from, so the table is searched and the index found
    // gives the byte: U+20AC is at 8, so 0x88.
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

std::u16string ToWide(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += ToWide(c);
    return out;
}

std::string ToNarrow(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out += ToNarrow(c);
    return out;
}

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text)
        AppendUtf8(out, ToWide(c));
    return out;
}

// A malformed byte costs one question mark and one step, so decoding resumes at the very next
// byte: E2 82 at the end of the text, a euro sign cut short, gives two question marks.
std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // The whole sequence must fit in the text before its later bytes are read.
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // An overlong form (a character written in more bytes than it takes, such as "/" as
        // C0 AF) or a UTF-16 surrogate is malformed too: it could slip past a check made on
        // the raw text.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (valid && (c < kLeast[extra] || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        // A valid four-byte character lies above U+FFFF, where the cast would cut it to 16 bits,
        // so it gives one question mark for all its bytes.
        out += c > 0xFFFF ? '?' : ToNarrow(static_cast<char16_t>(c));
        i += 1 + extra;
    }
    return out;
}

}  // namespace Tessarix
