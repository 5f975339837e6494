// Whole numbers for pasted and dropped text.
#include "pasted_number.h"

#include "number_form.h"

#include <algorithm>
#include <optional>

namespace kovalt {
namespace {

/// Val takes no larger exponent; the same bound keeps the magnitude below from overflowing.
constexpr long long kExponentBound = 1000000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The parts of a number text: [sign] digits [. digits] [E [sign] digits].
struct NumberParts {
    std::string_view whole;    ///< digits before the point
    std::string_view fraction; ///< digits after it
    long long exponent = 0;    ///< bounded by kExponentBound
};

size_t digitsFrom(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

std::optional<NumberParts> partsOf(std::string_view text) {
    NumberParts parts;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    parts.whole = text.substr(i, digitsFrom(text, i));
    i += parts.whole.size();
    if (i < text.size() && text[i] == '.') {
        ++i;
        parts.fraction = text.substr(i, digitsFrom(text, i));
        i += parts.fraction.size();
    }
    if (parts.whole.empty() && parts.fraction.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t count = digitsFrom(text, i);
        if (count == 0) return std::nullopt;
        for (char c : text.substr(i, count))
            parts.exponent = std::min(parts.exponent * 10 + (c - '0'), kExponentBound);
        if (negative) parts.exponent = -parts.exponent;
        i += count;
    }
    if (i != text.size()) return std::nullopt;
    return parts;
}

/// The power of ten of the first digit that is not 0; nothing when every digit is 0.
std::optional<long long> magnitudeOf(const NumberParts& parts) {
    const size_t inWhole = parts.whole.find_first_not_of('0');
    if (inWhole != std::string_view::npos)
        return static_cast<long long>(parts.whole.size() - inWhole) - 1 + parts.exponent;
    const size_t inFraction = parts.fraction.find_first_not_of('0');
    if (inFraction != std::string_view::npos) return -static_cast<long long>(inFraction) - 1 + parts.exponent;
    return std::nullopt;
}

} // namespace

NumberTextKind KindOfNumberText(std::string_view text) {
    text = withoutSurroundingBlanks(text);
    const std::optional<NumberParts> parts = partsOf(text);
    if (!parts) return NumberTextKind::NotANumber;
    // Val reads a number beyond the range of a double as 0, and one too small for it as 0 too: the
    // magnitude tells the two apart.
    if (Val(text) != 0.0) return NumberTextKind::Number;
    const std::optional<long long> magnitude = magnitudeOf(*parts);
    return magnitude && *magnitude >= 0 ? NumberTextKind::Overflow : NumberTextKind::Number;
}

PastedNumber ReadPastedNumber(std::string_view pasted) {
    PastedNumber number;
    number.text = std::string(withoutSurroundingBlanks(pasted));
    std::replace(number.text.begin(), number.text.end(), ',', '.');
    number.kind = KindOfNumberText(number.text);
    return number;
}

} // namespace kovalt
