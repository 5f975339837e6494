// Exact decimal numbers for the fuzz targets: std::from_chars for the nearest double, the digits
// themselves for the comparisons that a double cannot make.
#include "exact_decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace kovalt::fuzz {
namespace {

// Exponents saturate at 10^15, so exponent * 10 plus one digit stays far below the long long
// limit, and the magnitude sum below cannot overflow either.
constexpr long long kExponentCut = 1'000'000'000'000'000;

/// Digits and magnitude of a text that from_chars has read whole.
void readDigits(std::string_view text, ExactDecimal& number) {
    // Worked example "0.0120e3": beforePoint 1, leadingZeros 2 (the zero before the point and the
    // one after it), digits "120" trimmed to "12", exponent 3, so magnitude = 1 - 2 - 1 + 3 = 1,
    // the place of the 1 in 12.
    long long beforePoint = 0, leadingZeros = 0;
    bool point = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (!point) ++beforePoint;
        if (number.digits.empty() && text[i] == '0')
            ++leadingZeros;
        else
            number.digits += text[i];
    }
    long long exponent = 0;
    if (i < text.size()) {
        // Because from_chars read the whole text, a sign or digit follows the E here.
        const bool negative = text[++i] == '-';
        if (text[i] == '+' || text[i] == '-') ++i;
        for (; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCut);
        if (negative) exponent = -exponent;
    }
    // Trailing zeros are dropped so that equal numbers get equal digit strings. Zero has no digits
    // at all, since leading zeros are never added, and npos + 1 wraps to 0, leaving it empty.
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    number.magnitude = beforePoint - leadingZeros - 1 + exponent;
}

} // namespace

std::optional<ExactDecimal> ReadExactDecimal(std::string_view text) {
    // from_chars also reads "inf" and "nan", and takes no "+".
    if (text.find_first_not_of("0123456789.+-eE") != std::string_view::npos) return std::nullopt;
    ExactDecimal number;
    // A "+" is stripped by hand because from_chars does not take one, and "+-" is refused.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number.nearest);
    // An out-of-range result is kept rather than refused; only text that from_chars could not read
    // whole is rejected.
    if (ec == std::errc::invalid_argument || end != text.data() + text.size()) return std::nullopt;
    if (text.starts_with('-')) {
        number.negative = true;
        text.remove_prefix(1);
    }
    readDigits(text, number);
    // Out of range, nearest is set from the exact digits: "1e400" has magnitude 400, above 308, so
    // it becomes infinity, while "1e-400" becomes 0, and the sign is copied onto both.
    if (ec == std::errc::result_out_of_range) {
        const bool beyond = CompareMagnitudes(number, LargestDouble()) > 0;
        number.nearest = beyond ? std::numeric_limits<double>::infinity() : 0.0;
        if (number.negative) number.nearest = -number.nearest;
    }
    return number;
}

int CompareMagnitudes(const ExactDecimal& a, const ExactDecimal& b) {
    // Empty digits mean zero, which lies below every other number.
    if (a.digits.empty() || b.digits.empty()) return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
    if (a.magnitude != b.magnitude) return a.magnitude < b.magnitude ? -1 : 1;
    // At equal magnitude both strings start at the same power of ten, so text order is numeric
    // order: "12" is below "123" because trimmed trailing zeros make the shorter prefix smaller.
    const int order = a.digits.compare(b.digits);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

const ExactDecimal& LargestDouble() {
    // Built once, on first call. Fixed format with precision 0 writes all 309 integer digits,
    // which fit the 400 characters.
    static const ExactDecimal largest = [] {
        std::array<char, 400> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(),
                                       std::numeric_limits<double>::max(), std::chars_format::fixed, 0)
                             .ptr;
        ExactDecimal number;
        readDigits(std::string_view(text.data(), end), number);
        number.nearest = std::numeric_limits<double>::max();
        return number;
    }();
    return largest;
}

} // namespace kovalt::fuzz
