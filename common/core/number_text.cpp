// Str's form from the digits of a value, written without temporary strings.
#include "number_text.h"
#include "number_form.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kovalt {
namespace {

constexpr int kSignificant = 15; // Str's digits, and the exponent from which %.15G writes one

// The significant digits (trailing zeros dropped) and the decimal exponent of a finite value
// other than 0, rounded to 15 digits as %.15G rounds it. False when the value cannot be written.
bool fifteenDigits(double value, bool& negative, char (&digits)[24], int& count, int& exponent) {
    char buf[40];
    // The shortest form that reads back as the value is its 15-digit rounding whenever it has at
    // most 15 digits; below the normal range a double holds fewer, and only the rounding serves.
    const bool normal = std::fabs(value) >= std::numeric_limits<double>::min();
    for (int precision : {normal ? 0 : kSignificant - 1, kSignificant - 1}) {
        const auto [end, ec] =
            precision == 0
                ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
        if (ec != std::errc()) return false;
        const char* p = buf;
        negative = *p == '-';
        if (negative) ++p;
        count = 0;
        for (; p != end && *p != 'e' && count < 20; ++p)
            if (*p != '.') digits[count++] = *p;
        if (p == end || *p != 'e') return false;
        if (count > kSignificant) continue;
        while (count > 1 && digits[count - 1] == '0')
            --count;
        exponent = 0;
        return std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent).ec == std::errc();
    }
    return false;
}

} // namespace

void AppendStr(std::string& text, double value) {
    if (!std::isfinite(value)) return;
    if (value == 0.0) {
        text += " 0";
        return;
    }
    bool negative = false;
    char digits[24];
    int count = 0;
    int exponent = 0;
    if (!fifteenDigits(value, negative, digits, count, exponent)) {
        text += Str(value);
        return;
    }
    text += negative ? '-' : ' ';
    if (exponent < -4 || exponent >= kSignificant) {
        // d[.ddd]E±XX with at least two digits of exponent, as %G writes it.
        text += digits[0];
        if (count > 1) text.append(".").append(digits + 1, static_cast<size_t>(count - 1));
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        // No "0" before the point: ".000ddd".
        text += '.';
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text.append(digits, static_cast<size_t>(count));
    } else {
        const int whole = exponent + 1;
        if (count <= whole) {
            text.append(digits, static_cast<size_t>(count));
            text.append(static_cast<size_t>(whole - count), '0');
        } else {
            text.append(digits, static_cast<size_t>(whole));
            text += '.';
            text.append(digits + whole, static_cast<size_t>(count - whole));
        }
    }
}

} // namespace kovalt
