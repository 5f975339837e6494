// Decimal rounding, half away from zero.
#include "rounding_rule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kovalt {
namespace {

// The 15 significant digits of x > 0 as an integer, rounded half away from zero on the exact
// decimal value (to_chars alone would round a tie to even), and the decimal exponent of the first.
void fifteenDigits(double x, uint64_t& digits, int& exponent) {
    // 17 significant digits decide all but a tie at the 16th digit.
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
    const char* e = std::find(buf, res.ptr, 'e') + 1;
    if (*e == '+') ++e;
    std::from_chars(e, res.ptr, exponent);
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

} // namespace

double RoundDecimal(double value, int digits) {
    if (!std::isfinite(value)) return value;
    if (digits < 0) digits = 0;
    if (digits > 308) return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e15) return value;
    if (scaled == 0.0) return 0.0;

    uint64_t mantissa = 0;
    int exponent = 0;
    fifteenDigits(std::fabs(scaled), mantissa, exponent);

    // The integer part has exponent + 1 digits; the digit after it decides.
    double magnitude = 0.0;
    if (exponent >= 14) {
        magnitude = static_cast<double>(mantissa) * std::pow(10.0, exponent - 14);
    } else if (exponent >= -1) {
        uint64_t divisor = 1;
        for (int i = 0; i < 14 - exponent; ++i)
            divisor *= 10;
        uint64_t whole = mantissa / divisor;
        const uint64_t nextDigit = (mantissa % divisor) / (divisor / 10);
        if (nextDigit >= 5) ++whole;
        magnitude = static_cast<double>(whole);
    }

    const double rounded = magnitude / scale;
    if (rounded == 0.0) return 0.0;
    return value < 0 ? -rounded : rounded;
}

} // namespace kovalt
