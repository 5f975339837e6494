// Division with the IEEE 754 outcome for a zero divisor (±inf, or NaN for 0/0), computed without
// dividing by zero, so that code which notices the non-finite result afterwards stays defined and
// clean under the sanitizers.
#pragma once

#include <cmath>
#include <limits>

namespace kovalt {

inline double Divide(double numerator, double divisor) {
    if (divisor != 0) return numerator / divisor;
    if (numerator == 0 || std::isnan(numerator)) return std::numeric_limits<double>::quiet_NaN();
    const bool negative = std::signbit(numerator) != std::signbit(divisor);
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

} // namespace kovalt
