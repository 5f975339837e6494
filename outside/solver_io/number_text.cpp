// Str for scratch files. A double whose shortest round-trip form has at most 15 significant digits
// lies closer to that decimal than half a unit of its 15th digit, so rounding it to 15 digits (what
// Str does) gives the same digits: only the layout of %.15G is left to do here.
#include "number_text.h"

#include "common/core/number_form.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kovalt::solver {
namespace {

constexpr int kMaxDigits = 15;

/// %G's layout of the digits d1 d2 ... dn (no trailing zeros) times 10^exponent, d1 before the point.
void layOut(std::string& out, const char* digits, int count, int exponent) {
    if (exponent < -4 || exponent >= kMaxDigits) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, static_cast<size_t>(count - 1));
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude >= 100) out += static_cast<char>('0' + magnitude / 100);
        out += static_cast<char>('0' + magnitude / 10 % 10);
        out += static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        // No "0" before the point.
        out += '.';
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<size_t>(count));
    } else if (count <= exponent + 1) {
        out.append(digits, static_cast<size_t>(count));
        out.append(static_cast<size_t>(exponent + 1 - count), '0');
    } else {
        out.append(digits, static_cast<size_t>(exponent + 1));
        out += '.';
        out.append(digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
    }
}

} // namespace

void AppendStr(std::string& out, double value) {
    // Zero, the values that are not finite, and subnormal values (whose shortest form may be
    // shorter than their 15 digits) take Str's own way.
    if (!std::isfinite(value) || std::fabs(value) < std::numeric_limits<double>::min()) {
        out += Str(value);
        return;
    }
    // The shortest form in scientific layout: "-d.ddde+XX".
    char buffer[kMaxNumberText];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    char digits[kMaxNumberText];
    int count = 0;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    if (error != std::errc() || count > kMaxDigits || p == end) {
        out += Str(value);
        return;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    out += value < 0 ? '-' : ' ';
    layOut(out, digits, count, exponent);
}

} // namespace kovalt::solver
