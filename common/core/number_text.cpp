// Str's form from the shortest form of a value.
#include "number_text.h"
#include "number_form.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace kovalt {
namespace {

constexpr int kSignificant = 15; // Str's digits, and the exponent from which %.15G writes one

} // namespace

void AppendStr(std::string& text, double value) {
    if (!std::isfinite(value)) return;
    if (value == 0.0) {
        text += " 0";
        return;
    }
    // Below the normal range a double holds fewer than 15 digits: its shortest form is no rounding.
    if (std::fabs(value) < std::numeric_limits<double>::min()) {
        text += Str(value);
        return;
    }
    // "-d.ddde+XX": the digits and the decimal exponent of the shortest form that reads back as value.
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        text += Str(value);
        return;
    }
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[24];
    int count = 0;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    if (count > kSignificant || p == end) {
        text += Str(value);
        return;
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);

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
