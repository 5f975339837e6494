// Fuzz target of shortened numbers: a number text shortened to the significant digits asked is
// the whole number rounded half away from zero on its decimal digits, laid out as %G with that
// many digits lays it out, with no more digits than asked: the fitted boxes ask for 17 digits down
// to 1 and draw the first text that fits, so the text for fewer digits must never hold more. Any
// other text gives nothing. The first byte of an input is the count asked (modulo 20, less 1).
#include "common/core/shortened_number.h"
#include "common/testing/exact_decimal.h"
#include "common/testing/fuzz_require.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using kovalt::fuzz::ExactDecimal;
using kovalt::fuzz::Require;

/// The magnitudes the suite shows: far beyond those of a double.
constexpr long long kShownMagnitudes = 1000000;

/// The number with `significant` digits at most: half a unit of the last kept digit added to its
/// magnitude, the rest cut off.
ExactDecimal rounded(ExactDecimal number, int significant) {
    const auto kept = static_cast<size_t>(significant);
    if (number.digits.size() <= kept) return number;
    std::string sum = "0" + number.digits.substr(0, kept + 1);
    int carry = 5;
    for (size_t i = sum.size(); i-- > 0 && carry > 0;) {
        const int digit = sum[i] - '0' + carry;
        sum[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    sum.resize(kept + 1);
    const bool longer = sum[0] != '0';
    number.digits = sum.substr(longer ? 0 : 1);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (longer) ++number.magnitude;
    return number;
}

/// The suite's form of the number as %G with `significant` digits lays it out: exponent form for
/// a magnitude below -4 or from `significant` up, a blank in place of a plus sign, no 0 before
/// the point.
std::string laidOut(const ExactDecimal& number, int significant) {
    std::string text = number.negative ? "-" : " ";
    const std::string& d = number.digits;
    const long long x = number.magnitude;
    if (x < -4 || x >= significant) {
        char exponent[32];
        std::snprintf(exponent, sizeof exponent, "E%c%02lld", x < 0 ? '-' : '+', std::llabs(x));
        return text + d.substr(0, 1) + (d.size() > 1 ? "." + d.substr(1) : "") + exponent;
    }
    if (x < 0) return text + "." + std::string(static_cast<size_t>(-x - 1), '0') + d;
    std::string whole = d.substr(0, static_cast<size_t>(x + 1));
    whole.resize(static_cast<size_t>(x + 1), '0');
    return text + whole + (d.size() > whole.size() ? "." + d.substr(whole.size()) : "");
}

/// The digits of a shown text from its first one that is not 0 to the end of its mantissa: the
/// zeros that fill up an integer take room as digits do.
size_t shownDigits(std::string_view shown) {
    const std::string_view mantissa = shown.substr(0, shown.find('E'));
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return 1;
    size_t count = 0;
    for (char c : mantissa.substr(first))
        count += c >= '0' && c <= '9' ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int significant = data[0] % 20 - 1;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string shown = kovalt::ShortenedNumber(text, significant);
    // Spaces alone stand around the number.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    const std::optional<ExactDecimal> number = kovalt::fuzz::ReadExactDecimal(text);
    if (!number || significant < 1) {
        Require(shown.empty());
        return 0;
    }
    if (number->digits.empty()) {
        Require(shown == " 0");
        return 0;
    }
    if (shown.empty()) {
        Require(std::llabs(number->magnitude) >= kShownMagnitudes);
        return 0;
    }
    const ExactDecimal expected = rounded(*number, significant);
    Require(shown == laidOut(expected, significant));
    Require(shown[0] == ' ' || shown[0] == '-');
    Require(shownDigits(shown) <= static_cast<size_t>(significant));
    // Where a double holds the rounded number, C's own %G lays it out the same way.
    if (significant <= 15 && std::llabs(expected.magnitude) < 300) {
        const std::string_view written = std::string_view(shown).substr(shown[0] == ' ' ? 1 : 0);
        double value = 0.0;
        std::from_chars(written.data(), written.data() + written.size(), value);
        char g[64];
        std::snprintf(g, sizeof g, "%.*G", significant, value);
        std::string c = g;
        if (c.starts_with("-0.") || c.starts_with("0.")) c.erase(c.find('0'), 1);
        Require((c.starts_with('-') ? c : " " + c) == shown);
    }
    return 0;
}
