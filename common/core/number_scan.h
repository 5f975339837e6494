// The suite's decimal number grammar, read in one place: a sign, digits with at most one point, an
// exponent, and what counts as a blank. Each reader decides where it takes blanks and what may
// follow the number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kovalt {

/// Far beyond the range of any double: the readers cut exponents here, so that arithmetic on them
/// stays small.
inline constexpr long long kExponentBound = 1000000;

/// A blank of a number text: the space, tab, line feed, vertical tab, form feed and carriage return.
bool IsNumberBlank(char c);

/// "0" to "9", whatever the locale.
bool IsDecimalDigit(char c);

/// A number of the grammar: [sign] digits [. digits] [E [sign] digits], with at least one digit
/// before or after the point.
struct ScannedNumber {
    bool negative = false;
    std::string_view whole;    ///< the digits before the point
    std::string_view fraction; ///< the digits after it
    /// The exponent, cut at ±(kExponentBound + the count of digits): the power of ten of the first
    /// digit (MagnitudeOf) is exact while within ±kExponentBound, and beyond it when the exponent
    /// was cut, however many digits the number has.
    long long exponent = 0;
    size_t end = 0; ///< the length of the number in the text
};

/// The number that starts the text (no blank before it). An "E" that no digit follows, with or
/// without a sign, is not part of it: "3E+" ends after the 3. Nothing when the text does not start
/// with a number ("", "-", ".", ".E5").
std::optional<ScannedNumber> ScanNumber(std::string_view text);

/// The length of the exponent at the start of the text ("E" or "e", an optional sign, at least one
/// digit), 0 when none starts it; `exponent` gets its value, cut at ±bound.
size_t ScanExponent(std::string_view text, long long bound, long long& exponent);

/// The power of ten of the number's first digit that is not 0; nothing when every digit is 0.
std::optional<long long> MagnitudeOf(const ScannedNumber& number);

/// The number's digits from its first one that is not 0 to its last one that is not 0 ("0.0250"
/// gives "25"); empty when every digit is 0.
std::string SignificantDigits(const ScannedNumber& number);

} // namespace kovalt
