// Decimal rounding, half away from zero.
#include "rounding_rule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace kovalt {
namespace {

/// The largest power of ten a double holds exactly.
constexpr int kLargestExactScale = 22;
/// From this many places on, every value other than 0 is 1E15 or more once scaled (the smallest
/// double is 4.9E-324), so it is left as it is.
constexpr int kPlacesPastEveryValue = 15 + 324;

/// x > 0 in decimal: its 15 significant digits as an integer, rounded half away from zero on the
/// exact value (to_chars alone would round a tie to even), the decimal exponent of the first of
/// them, and the exponent of x's own first digit (one less where the rounding carried x into the
/// next power of ten).
struct Decimal15 {
    uint64_t digits = 0;
    int exponent = 0;
    int leadingExponent = 0;
};

// The decimal exponent written after the 'e' of a number in scientific form.
int exponentIn(const char* text, const char* end) {
    const char* e = std::find(text, end, 'e') + 1;
    if (*e == '+') ++e;
    int exponent = 0;
    std::from_chars(e, end, exponent);
    return exponent;
}

Decimal15 fifteenDigits(double x) {
    Decimal15 d;
    // 17 significant digits decide all but a tie at the 16th digit.
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    d.exponent = d.leadingExponent = exponentIn(buf, res.ptr);
    for (char* p = buf; p < buf + 16; ++p)
        if (*p != '.') d.digits = d.digits * 10 + static_cast<uint64_t>(*p - '0');
    const char next = buf[16], after = buf[17];
    const bool mayHaveCarried = std::string_view(buf, 18) == "1.0000000000000000";
    bool up = next >= '5';
    if ((next == '5' && after == '0') || (next == '4' && after == '9') || mayHaveCarried) {
        // Near the half: the exact expansion decides (a double has at most 767 significant digits),
        // and an exact tie goes away from zero.
        res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 766);
        d.leadingExponent = exponentIn(buf, res.ptr);
        if (!mayHaveCarried) up = buf[16] >= '5';
    }
    if (up && ++d.digits == 1000000000000000ULL) {
        d.digits /= 10;
        ++d.exponent;
    }
    return d;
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

} // namespace

double RoundDecimal(double value, int digits) {
    if (!std::isfinite(value)) return value;
    if (value == 0.0) return 0.0;
    digits = std::clamp(digits, 0, kPlacesPastEveryValue);
    // value·10^digits exactly: the digits of value with the decimal exponent moved, so that no
    // product in doubles (nor a power of ten beyond a double) changes the digits read.
    const Decimal15 scaled = fifteenDigits(std::fabs(value));
    if (scaled.leadingExponent + digits >= 15) return value;
    const double rounded = dividedBack(wholeOf(scaled.digits, scaled.exponent + digits), digits);
    if (rounded == 0.0) return 0.0;
    return value < 0 ? -rounded : rounded;
}

} // namespace kovalt
