// Str for scratch files. A double whose shortest round-trip form has at most 15 significant digits
// lies closer to that decimal than half a unit of its 15th digit, so rounding it to 15 digits (what
// Str does) gives the same digits: only the layout of %.15G is left to do here.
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

/// Adds the digits from p on to digits (eight at a time while eight follow); the end of them.
inline __attribute__((always_inline)) const char* readDigits(const char* p, const char* last,
                                                             uint64_t& digits) {
    if constexpr (std::endian::native == std::endian::little) {
        while (last - p >= 8) {
            uint64_t eight;
            std::memcpy(&eight, p, sizeof eight);
            // Every byte a digit: none below '0' (the subtraction borrows) nor above '9' (adding
            // 0x46 carries into the top bit).
            if (((eight + 0x4646464646464646) | (eight - 0x3030303030303030)) & 0x8080808080808080) break;
            // The eight digit values paired to four numbers of two digits, two of four, one of eight.
            eight -= 0x3030303030303030;
            eight = eight * 10 + (eight >> 8);
            constexpr uint64_t kMask = 0x000000FF000000FF, kMul1 = 0x000F424000000064,
                               kMul2 = 0x0000271000000001;
            eight = ((eight & kMask) * kMul1 + ((eight >> 16) & kMask) * kMul2) >> 32;
            digits = 100000000 * digits + static_cast<uint32_t>(eight);
            p += 8;
        }
    }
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
    // The shortest form in scientific layout: "-d.ddde+XX".
    char buffer[kMaxNumberText];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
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
