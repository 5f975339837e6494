// Number texts rounded on their decimal digits, so that what is shown is the text's own number
// rounded, with no trace of its binary form.
#include "shortened_number.h"

#include "number_scan.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kovalt {
namespace {

/// A number as sign, significant digits (no leading or trailing zeros, empty for zero) and the
/// exponent of its first digit: -1.25E+3 is {true, "125", 3}.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

std::optional<DecimalNumber> readNumber(std::string_view text) {
    // Spaces alone stand around the number: the fitted widgets take a tab or line end before it as
    // part of the caption, and one after it makes the text something else.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::optional<ScannedNumber> scanned = ScanNumber(text);
    if (!scanned || scanned->end != text.size()) return std::nullopt;
    DecimalNumber number;
    number.negative = scanned->negative;
    number.digits = SignificantDigits(*scanned);
    if (number.digits.empty()) return number;
    number.exponent = *MagnitudeOf(*scanned);
    // Only within the bound is the magnitude sure to be the text's own (ScannedNumber::exponent).
    if (number.exponent >= kExponentBound || number.exponent <= -kExponentBound) return std::nullopt;
    return number;
}

/// Rounds half away from zero to at most `significant` digits.
void roundTo(DecimalNumber& number, int significant) {
    if (number.digits.size() <= static_cast<size_t>(significant)) return;
    const bool up = number.digits[static_cast<size_t>(significant)] >= '5';
    number.digits.resize(static_cast<size_t>(significant));
    if (up) {
        size_t i = number.digits.size();
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        if (i == 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++number.digits[i - 1];
        }
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

std::string written(const DecimalNumber& number, int significant) {
    std::string text = number.negative ? "-" : " ";
    const std::string& d = number.digits;
    const long long x = number.exponent;
    if (x < -4 || x >= significant) {
        text += d.substr(0, 1);
        if (d.size() > 1) text += "." + d.substr(1);
        const long long magnitude = std::llabs(x);
        text += x < 0 ? "E-" : "E+";
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (x < 0) {
        text += "." + std::string(static_cast<size_t>(-x - 1), '0') + d;
    } else {
        const auto whole = static_cast<size_t>(x + 1);
        text += whole <= d.size() ? d.substr(0, whole) : d + std::string(whole - d.size(), '0');
        if (whole < d.size()) text += "." + d.substr(whole);
    }
    return text;
}

} // namespace

std::string ShortenedNumber(std::string_view text, int significant) {
    if (significant < 1) return {};
    std::optional<DecimalNumber> number = readNumber(text);
    if (!number) return {};
    if (number->digits.empty()) return " 0";
    roundTo(*number, significant);
    return written(*number, significant);
}

} // namespace kovalt
