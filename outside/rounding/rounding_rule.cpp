// Decimal rounding, half away from zero.
#include "rounding_rule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace kovalt {
namespace {

/// The largest power of ten a double holds.
constexpr int kLargestScale = 308;
/// The largest power of ten a double holds exactly.
constexpr int kLargestExactScale = 22;
/// From this many places on, every value other than 0 is 1E15 or more once scaled (the smallest
/// double is 4.9E-324), so it is left as it is.
constexpr int kPlacesPastEveryValue = 15 + 324;

// The decimal exponent written after the 'e' of a number in scientific form.
int exponentIn(const char* text, const char* end) {
    const char* e = std::find(text, end, 'e') + 1;
    if (*e == '+') ++e;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    return exponent;
}

// The 15 significant digits of x > 0 as an integer, rounded half away from zero on the exact
// decimal value (to_chars alone would round a tie to even), and the decimal exponent of the first.
void fifteenDigits(double x, uint64_t& digits, int& exponent) {
    // 17 significant digits decide all but a tie at the 16th digit.
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    exponent = exponentIn(buf, res.ptr);
    digits = 0;
    for (char* p = buf; p < buf + 16; ++p)
        if (*p != '.') digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    const char next = buf[16], after = buf[17];
    bool up = next >= '5';
    if ((next == '5' && after == '0') || (next == '4' && after == '9')) {
        // Near the half: the exact expansion decides (a double has at most 767 significant digits),
        // and an exact tie goes away from zero.
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 766);
        up = buf[16] >= '5';
    }
    if (up && ++digits == 1000000000000000ULL) {
        digits /= 10;
        ++exponent;
    }
}

// The decimal exponent of the first digit of x > 0, read from its exact expansion, which no
// rounding can carry into the next power of ten.
int exactDecimalExponent(double x) {
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 766);
    return exponentIn(buf, res.ptr);
}

// The scaled magnitude rounded to a whole number, from its 15 significant digits and the decimal
// exponent of the first: the integer part has exponent + 1 digits; the digit after it decides.
double wholeOf(uint64_t mantissa, int exponent) {
    if (exponent >= 14) return static_cast<double>(mantissa) * std::pow(10.0, exponent - 14);
    if (exponent < -1) return 0.0;
    uint64_t divisor = 1;
    for (int i = 0; i < 14 - exponent; ++i)
        divisor *= 10;
    uint64_t whole = mantissa / divisor;
    const uint64_t nextDigit = (mantissa % divisor) / (divisor / 10);
    if (nextDigit >= 5) ++whole;
    return static_cast<double>(whole);
}

// whole·10^-digits as the double nearest to it. Up to 22 places the division is exact but for its
// one rounding; beyond, 10^digits is itself rounded (or beyond a double), and the decimal text
// "<whole>e-<digits>" is read instead, which rounds once.
double dividedBack(double whole, int digits) {
    if (digits <= kLargestExactScale) return whole / std::pow(10.0, digits);
    const std::string text = std::to_string(static_cast<uint64_t>(whole)) + "e-" + std::to_string(digits);
    double quotient = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), quotient);
    return quotient;
}

// The 15 significant digits and decimal exponent of magnitude·10^digits, false when it is 1E15 or
// more. Up to 308 places from the product in doubles; past them 10^digits is beyond a double, and
// the digits are the magnitude's own, its exponent moved by digits.
bool scaledDigits(double magnitude, int digits, uint64_t& mantissa, int& exponent) {
    if (digits <= kLargestScale) {
        const double scaled = magnitude * std::pow(10.0, digits);
        if (!std::isfinite(scaled) || scaled >= 1e15) return false;
        fifteenDigits(scaled, mantissa, exponent);
        return true;
    }
    if (exactDecimalExponent(magnitude) + digits >= 15) return false;
    fifteenDigits(magnitude, mantissa, exponent);
    exponent += digits;
    return true;
}

} // namespace

double RoundDecimal(double value, int digits) {
    if (!std::isfinite(value)) return value;
    if (value == 0.0) return 0.0;
    digits = std::clamp(digits, 0, kPlacesPastEveryValue);
    uint64_t mantissa = 0;
    int exponent = 0;
    if (!scaledDigits(std::fabs(value), digits, mantissa, exponent)) return value;
    const double rounded = dividedBack(wholeOf(mantissa, exponent), digits);
    if (rounded == 0.0) return 0.0;
    return value < 0 ? -rounded : rounded;
}

} // namespace kovalt
