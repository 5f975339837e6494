// Locale-independent number form of the suite (std::to_chars / std::from_chars).
#include "number_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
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

/// A tenth of the largest double as Str writes it (15 significant digits).
constexpr double kLargestShownTenth = 1.79769313486232e307;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string Str(double value) {
    return formatGeneral(value, 15);
}

std::string StrSingle(float value) {
    return formatGeneral(static_cast<double>(value), 7);
}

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
    while (i < compact.size() && isDigit(compact[i])) {
        number += compact[i++];
        ++mantissaDigits;
    }
    if (i < compact.size() && compact[i] == '.') {
        number += compact[i++];
        while (i < compact.size() && isDigit(compact[i])) {
            number += compact[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return 0.0;
    long long exponent = 0;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-'))
            negativeExponent = compact[j++] == '-';
        size_t expDigits = 0;
        for (; j < compact.size() && isDigit(compact[j]); ++j, ++expDigits)
            exponent = std::min<long long>(exponent * 10 + (compact[j] - '0'), 1000000);
        if (expDigits == 0) exponent = 0;
        if (negativeExponent) exponent = -exponent;
    }
    if (number.front() == '.') number.insert(number.begin(), '0');

    auto parse = [&](long long e, double& out) {
        const std::string text = number + "e" + std::to_string(e);
        return std::from_chars(text.data(), text.data() + text.size(), out).ec;
    };
    double value = 0.0;
    const std::errc ec = parse(exponent, value);
    if (ec == std::errc::result_out_of_range) {
        // Str writes the largest doubles rounded to 15 digits ("1.79769313486232E+308"), just past
        // the range: such a text reads as the largest double; anything further out reads as 0.
        double tenth = 0.0;
        if (parse(exponent - 1, tenth) != std::errc() || tenth < 1.0 || tenth > kLargestShownTenth)
            return 0.0;
        value = std::numeric_limits<double>::max();
    } else if (ec != std::errc() || !std::isfinite(value)) {
        return 0.0;
    }
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

bool IsNumberText(std::string_view text) {
    auto typed = [](char c) { return isDigit(c) || c == '.' || c == '+' || c == '-'; };
    bool digitSeen = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == ' ') continue;
        if (!typed(text[i])) return false;
        digitSeen = digitSeen || isDigit(text[i]);
    }
    if (i == text.size()) return true;
    // The exponent of a number: a sign, then digits only.
    if (!digitSeen) return false;
    size_t expDigits = 0;
    bool signSeen = false;
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && expDigits == 0 && !signSeen) {
            signSeen = true;
            continue;
        }
        if (!isDigit(c)) return false;
        ++expDigits;
    }
    return expDigits > 0;
}

} // namespace kovalt
