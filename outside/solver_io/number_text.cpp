// Str for scratch files. A value from 1E-5 up to 1E15 (the places and forces of the beams) is
// rounded to 15 significant digits exactly, as Str rounds it, in integers. Of any other, a shortest
// round-trip form of at most 15 significant digits lies closer to the value than half a unit of its
// 15th digit, so rounding it to 15 digits gives the same digits; the rest take Str's own way. Only
// the layout of %.15G is left to do here.
#include "number_text.h"

#include "common/core/number_form.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kovalt::solver {
namespace {

constexpr int kMaxDigits = 15;

/// 19 digits never overflow 64 bits.
constexpr int kMaxPlainDigits = 19;
/// The powers of ten that can divide a plain decimal; all are exact doubles (up to 10^22 are).
constexpr std::array<double, kMaxPlainDigits + 1> kPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                                               1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                               1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
/// Integers up to this are exact doubles.
constexpr uint64_t kExactIntegers = uint64_t{1} << 53;

/// 5^k for k = 0..21; 5^21 < 2^49, so a 53-bit significand times one fits 128 bits.
constexpr std::array<uint64_t, 22> kPowersOfFive = [] {
    std::array<uint64_t, 22> powers{};
    uint64_t power = 1;
    for (uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();
constexpr uint64_t kSmallest15Digits = 100000000000000; // 10^14

/// magnitude·10^k rounded to an integer to nearest, ties to even (as to_chars rounds), for a normal
/// magnitude and 0 <= k <= 21.
uint64_t scaledAndRounded(double magnitude, int k) {
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t significand = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1075; // magnitude = significand·2^e
    // magnitude·10^k = significand·5^k·2^(k + e), exactly.
    const unsigned __int128 product =
        static_cast<unsigned __int128>(significand) * kPowersOfFive[static_cast<size_t>(k)];
    const int shift = -(k + binaryExponent);
    if (shift <= 0) return static_cast<uint64_t>(product << -shift);
    if (shift >= 127) return 0;
    const unsigned __int128 whole = product >> shift, rest = product - (whole << shift),
                            half = static_cast<unsigned __int128>(1) << (shift - 1);
    return static_cast<uint64_t>(whole) + ((rest > half || (rest == half && (whole & 1))) ? 1 : 0);
}

/// "00" to "99".
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

/// The five digits of a number below 100000, with leading zeros.
void putFiveDigits(char* out, uint32_t number) {
    const uint32_t high = number / 1000, low = number % 1000;
    std::memcpy(out, &kTwoDigits[2 * high], 2);
    std::memcpy(out + 2, &kTwoDigits[2 * (low / 10)], 2);
    out[4] = static_cast<char>('0' + low % 10);
}

/// The 15 significant digits of a magnitude from 1E-5 up to 1E15, rounded as %.15G rounds them,
/// and the decimal exponent of the rounded value.
void fifteenDigits(double magnitude, char* digits, int& exponent) {
    // log10(2) from below: the guess is the exponent or one less.
    exponent = static_cast<int>(std::floor(
        (static_cast<int>(std::bit_cast<uint64_t>(magnitude) >> 52) - 1023) * 0.30102999566398114));
    uint64_t scaled = scaledAndRounded(magnitude, kMaxDigits - 1 - exponent);
    // A 16th digit: the guess was one too small, or rounding carried into it (then the value is
    // 1E(exponent + 1) with 15 digits; below 1E15 only a carry can give one at k = 0).
    if (scaled >= 10 * kSmallest15Digits && exponent < kMaxDigits - 1) {
        ++exponent;
        scaled = scaledAndRounded(magnitude, kMaxDigits - 1 - exponent);
    }
    if (scaled >= 10 * kSmallest15Digits) {
        scaled = kSmallest15Digits;
        ++exponent;
    }
    putFiveDigits(digits, static_cast<uint32_t>(scaled / 10000000000));
    putFiveDigits(digits + 5, static_cast<uint32_t>(scaled / 100000 % 100000));
    putFiveDigits(digits + 10, static_cast<uint32_t>(scaled % 100000));
}

/// %G's layout of the digits d1 d2 ... dn (no trailing zeros) times 10^exponent, d1 before the point.
void layOut(std::string& out, const char* digits, int count, int exponent) {
    if (exponent < -4 || exponent >= kMaxDigits) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, static_cast<size_t>(count - 1));
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude >= 100) out += static_cast<char>('0' + magnitude / 100);
        out += static_cast<char>('0' + magnitude / 10 % 10);
        out += static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        // No "0" before the point.
        out += '.';
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<size_t>(count));
    } else if (count <= exponent + 1) {
        out.append(digits, static_cast<size_t>(count));
        out.append(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
        out.append(digits, static_cast<size_t>(exponent + 1));
        out += '.';
        out.append(digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
    }
}

/// Adds the digits from p on to digits; the end of them.
const char* readDigits(const char* p, const char* last, uint64_t& digits) {
    for (; p != last && static_cast<unsigned>(*p - '0') < 10; ++p)
        digits = 10 * digits + static_cast<unsigned>(*p - '0');
    return p;
}

} // namespace

void AppendStr(std::string& out, double value) {
    // Zero, the values that are not finite, and subnormal values (whose shortest form may be
    // shorter than their 15 digits) take Str's own way.
    if (!std::isfinite(value) || std::fabs(value) < std::numeric_limits<double>::min()) {
        out += Str(value);
        return;
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        char digits[kMaxDigits];
        int exponent = 0, count = kMaxDigits;
        fifteenDigits(magnitude, digits, exponent);
        while (count > 1 && digits[count - 1] == '0')
            --count;
        out += value < 0 ? '-' : ' ';
        layOut(out, digits, count, exponent);
        return;
    }
    // The shortest form in scientific layout: "d.ddde+XX".
    char buffer[kMaxNumberText];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    char digits[kMaxNumberText];
    int count = 0;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    if (error != std::errc() || count > kMaxDigits || p == end) {
        out += Str(value);
        return;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    out += value < 0 ? '-' : ' ';
    layOut(out, digits, count, exponent);
}

const char* ReadPlainDecimal(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    // More than 19 digits may wrap around; they are refused below.
    uint64_t digits = 0;
    const char* const whole = p;
    p = readDigits(p, last, digits);
    long count = p - whole, afterPoint = 0;
    if (p != last && *p == '.') {
        const char* const fraction = ++p;
        p = readDigits(p, last, digits);
        afterPoint = p - fraction;
        count += afterPoint;
    }
    if (count == 0 || count > kMaxPlainDigits || digits > kExactIntegers) return nullptr;
    // Both operands are exact, so the one rounding of the division gives the double nearest to the
    // decimal, as from_chars does.
    const double magnitude = afterPoint > 0
                                 ? static_cast<double>(digits) / kPowersOfTen[static_cast<size_t>(afterPoint)]
                                 : static_cast<double>(digits);
    value = negative ? -magnitude : magnitude;
    return p;
}

} // namespace kovalt::solver
