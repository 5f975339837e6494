// Decimal numbers read exactly, apart from the suite's own scanner: the reference against which
// the fuzz targets of number texts check the readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovalt::fuzz {

struct ExactDecimal {
    bool negative = false;
    std::string digits;      ///< from the first digit that is not 0 to the last one (empty for 0)
    long long magnitude = 0; ///< the power of ten of the first digit
    /// The double nearest the number, rounded as IEEE 754 rounds: 0 below half the smallest
    /// subnormal, an infinity from the largest double and half a unit of its last place up.
    double nearest = 0.0;
};

/// The number that the text writes when the whole text is one number of the form
/// [sign] digits [. digits] [E [sign] digits] (at least one digit before or after the point,
/// "E" or "e"), nothing for any other text. Read with std::from_chars; exponents are cut at 10^15,
/// beyond every shift that the digits of an input can make.
std::optional<ExactDecimal> ReadExactDecimal(std::string_view text);

/// -1, 0 or 1 as |a| is below, equal to or above |b|.
int CompareMagnitudes(const ExactDecimal& a, const ExactDecimal& b);

/// The largest double, every one of its 309 digits.
const ExactDecimal& LargestDouble();

} // namespace kovalt::fuzz
