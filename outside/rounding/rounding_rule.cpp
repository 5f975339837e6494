// Decimal rounding, half away from zero.
#include "rounding_rule.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kovalt {

double RoundDecimal(double value, int digits) {
    if (!std::isfinite(value)) return value;
    if (digits < 0) digits = 0;
    if (digits > 308) return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e15) return value;

    // 15 significant digits: d.dddddddddddddde±x
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(scaled), std::chars_format::scientific, 14);
    std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa = text.substr(0, 1) + text.substr(2, ePos - 2); // 15 digits

    // Integer part has exponent + 1 digits; the next digit decides.
    double magnitude = 0.0;
    int nextDigit = 0;
    if (exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        for (size_t i = 0; i < intDigits && i < mantissa.size(); ++i)
            magnitude = magnitude * 10 + (mantissa[i] - '0');
        for (size_t i = mantissa.size(); i < intDigits; ++i)
            magnitude *= 10;
        nextDigit = intDigits < mantissa.size() ? mantissa[intDigits] - '0' : 0;
    } else if (exponent == -1) {
        nextDigit = mantissa[0] - '0';
    }
    if (nextDigit >= 5) magnitude += 1.0;

    const double rounded = magnitude / scale;
    if (rounded == 0.0) return 0.0;
    return value < 0 ? -rounded : rounded;
}

} // namespace kovalt
