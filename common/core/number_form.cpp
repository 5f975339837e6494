// Locale-independent number form of the suite (std::to_chars / std::from_chars).
#include "number_form.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kovalt {
namespace {

std::string formatGeneral(double value, int significant) {
    if (!std::isfinite(value)) return {};
    if (value == 0.0) return " 0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significant);
    std::string text(buf, res.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    const bool negative = text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

std::string Str(double value) { return formatGeneral(value, 15); }

std::string StrSingle(float value) { return formatGeneral(static_cast<double>(value), 7); }

double Val(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) compact += c;

    // Take the longest leading part of the form [sign] digits [. digits] [E [sign] digits].
    std::string number;
    size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) negative = compact[i++] == '-';
    size_t mantissaDigits = 0;
    while (i < compact.size() && isDigit(compact[i])) number += compact[i++], ++mantissaDigits;
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && isDigit(compact[i])) number += compact[i++], ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0.0;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
        size_t expDigits = 0;
        while (j < compact.size() && isDigit(compact[j])) exponent += compact[j++], ++expDigits;
        if (expDigits > 0) number += exponent;
    }
    if (number.front() == '.') number.insert(number.begin(), '0');

    double value = 0.0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value)) return 0.0;
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

} // namespace kovalt
