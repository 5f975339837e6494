// Locale-independent number form of the suite (std::to_chars / std::from_chars).
#include "number_form.h"

#include "number_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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

/// Str's text of the largest double, "1.79769313486232E+308": its digits and the power of ten of
/// the first.
constexpr std::string_view kLargestShownDigits = "179769313486232";
constexpr long long kLargestShownMagnitude = 308;

/// Whether a number out of the range of a double is at most Str's text of the largest double,
/// compared on its decimal digits (a number too small for a double is not).
bool upToLargestShown(const ScannedNumber& number) {
    return MagnitudeOf(number) == kLargestShownMagnitude && SignificantDigits(number) <= kLargestShownDigits;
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
        if (!IsNumberBlank(c)) compact += c;
    // The leading number; whatever follows it is not read.
    const std::optional<ScannedNumber> scanned = ScanNumber(compact);
    if (!scanned) return 0.0;
    const std::string whole = scanned->whole.empty() ? "0" : std::string(scanned->whole);
    const std::string number = whole + "." + std::string(scanned->fraction);
    const std::string written = number + "e" + std::to_string(scanned->exponent);
    double value = 0.0;
    const std::errc ec = std::from_chars(written.data(), written.data() + written.size(), value).ec;
    if (ec == std::errc::result_out_of_range) {
        // Str writes the largest doubles rounded to 15 digits, just past the range: a number up to
        // that text reads as the largest double; anything further out reads as 0.
        if (!upToLargestShown(*scanned)) return 0.0;
        value = std::numeric_limits<double>::max();
    } else if (ec != std::errc() || !std::isfinite(value)) {
        return 0.0;
    }
    if (value == 0.0) return 0.0;
    return scanned->negative ? -value : value;
}

bool IsNumberText(std::string_view text) {
    // Only the space is skipped: a tab or line end makes a line of an input file something else.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ') compact += c;
    const size_t e = compact.find_first_of("Ee");
    const std::string_view typed = std::string_view(compact).substr(0, e);
    auto filterLetsThrough = [](char c) { return IsDecimalDigit(c) || c == '.' || c == '+' || c == '-'; };
    if (!std::all_of(typed.begin(), typed.end(), filterLetsThrough)) return false;
    if (e == std::string::npos) return true;
    // The exponent of a number: after a digit, a sign, then digits only.
    if (std::none_of(typed.begin(), typed.end(), IsDecimalDigit)) return false;
    long long exponent = 0;
    return ScanExponent(std::string_view(compact).substr(e), kExponentBound, exponent) == compact.size() - e;
}

} // namespace kovalt
