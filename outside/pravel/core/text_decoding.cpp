// Lenient text decoding for job and template files.
#include "text_decoding.h"

#include <array>

namespace kovalt::pravel {
namespace {

// Code page 1252 at 0x80..0x9F; 0 marks the five bytes that carry no character.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes 0x80..0x9F are looked up in the table, and a zero entry becomes U+FFFD. Every other byte,
// 0xA0..0xFF included, stands for the code point of the same value: 0xE4 gives U+00E4.
char32_t fromCp1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t ch = kCp1252High[byte - 0x80];
        return ch != 0 ? ch : 0xFFFD;
    }
    return byte;
}

// Length of the valid UTF-8 sequence at i and its character; 0 when none starts there.
std::size_t utf8At(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t ch = 0;
    // ASCII is a sequence of one byte and needs no further checks.
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they can only begin an overlong two-byte form.
    // Continuation bytes 0x80..0xBF and 0xF5..0xFF start no sequence and fall to the final else.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        ch = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        ch = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        ch = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input gives 0, so the caller reads its lead byte as a
    // single code page character.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        ch = (ch << 6) | (b & 0x3F);
    }
    // Two-byte overlongs are already excluded by the lead range, so only lengths 3 and 4 are
    // checked. E0 80 80 builds 0, which is below 0x800 and is refused. F4 90 80 80 goes past
    // 0x10FFFF, and ED A0 80 is a surrogate.
    const bool overlong = (len == 3 && ch < 0x800) || (len == 4 && ch < 0x10000);
    if (overlong || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return 0;
    out = ch;
    return len;
}

} // namespace

std::u32string DecodeText(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t ch = 0;
        const std::size_t len = utf8At(bytes, i, ch);
        // Only one byte is consumed on failure, so each continuation byte of a broken sequence is
        // tried again. Each one fails and becomes its own character, so the result never has more
        // characters than there were bytes.
        if (len == 0) {
            text += fromCp1252(static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            text += ch;
            i += len;
        }
    }
    return text;
}

unsigned char Cp1252Byte(char32_t ch) {
    // ASCII and 0xA0..0xFF keep their value as the byte. U+0080..U+009F are not in the table and
    // fall through to 0.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<unsigned char>(ch);
    for (std::size_t k = 0; k < kCp1252High.size(); ++k)
        if (kCp1252High[k] == ch && ch != 0) return static_cast<unsigned char>(0x80 + k);
    return 0;
}

// The branch is picked by the size of the code point. U+20AC gives E2 82 AC: 0x20AC >> 12 = 2,
// (0x20AC >> 6) & 0x3F = 0x02, 0x20AC & 0x3F = 0x2C.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else if (ch < 0x10000) {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (ch >> 18));
            out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

} // namespace kovalt::pravel
