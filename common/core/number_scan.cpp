// The one scanner of decimal numbers, shared by Val, IsNumberText, the paste reader and the
// shortened numbers, so that they agree on what a number is.
#include "number_scan.h"

#include <algorithm>

namespace kovalt {
namespace {

size_t digitsFrom(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsDecimalDigit(text[end]))
        ++end;
    return end - at;
}

} // namespace

bool IsNumberBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t ScanExponent(std::string_view text, long long bound, long long& exponent) {
    exponent = 0;
    size_t i = 0;
    if (i == text.size() || (text[i] != 'E' && text[i] != 'e')) return 0;
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t count = digitsFrom(text, i);
    if (count == 0) return 0;
    for (char c : text.substr(i, count))
        exponent = std::min(exponent * 10 + (c - '0'), bound);
    if (negative) exponent = -exponent;
    return i + count;
}

std::optional<ScannedNumber> ScanNumber(std::string_view text) {
    ScannedNumber number;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
    number.whole = text.substr(i, digitsFrom(text, i));
    i += number.whole.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        number.fraction = text.substr(i, digitsFrom(text, i));
        i += number.fraction.size();
    }
    if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
    // The digits shift the first digit's power of ten by at most their count: cutting the exponent
    // that much further out keeps the magnitude beyond the bound exactly when it truly is.
    const long long bound =
        kExponentBound + static_cast<long long>(number.whole.size() + number.fraction.size());
    i += ScanExponent(text.substr(i), bound, number.exponent);
    number.end = i;
    return number;
}

std::optional<long long> MagnitudeOf(const ScannedNumber& number) {
    const size_t inWhole = number.whole.find_first_not_of('0');
    if (inWhole != std::string_view::npos)
        return static_cast<long long>(number.whole.size() - inWhole) - 1 + number.exponent;
    const size_t inFraction = number.fraction.find_first_not_of('0');
    if (inFraction != std::string_view::npos)
        return -static_cast<long long>(inFraction) - 1 + number.exponent;
    return std::nullopt;
}

std::string SignificantDigits(const ScannedNumber& number) {
    std::string digits = std::string(number.whole) + std::string(number.fraction);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

} // namespace kovalt
