// Fuzz target of the rounding rule: a double and a count of places from the input. A value that is
// not finite, or too large for its places, comes back as it is; any other comes back finite, within
// half a unit of its last place (and of the 15th significant digit, the digits the rule rounds
// from: 13133620187226.467 is read as 13133620187226.5), never as -0 and never with the other sign.
#include "common/testing/fuzz_require.h"
#include "outside/rounding/rounding_rule.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kovalt::fuzz::Require;
    if (size < sizeof(double) + sizeof(int16_t)) return 0;
    double value = 0;
    int16_t places = 0;
    std::memcpy(&value, data, sizeof value);
    std::memcpy(&places, data + sizeof value, sizeof places);
    const double rounded = kovalt::RoundDecimal(value, places);
    if (std::isnan(value)) {
        Require(std::isnan(rounded));
        return 0;
    }
    Require(rounded == kovalt::RoundDecimal(value, places < 0 ? 0 : places));
    const int digits = places < 0 ? 0 : places;
    // value·10^digits in long double, whose range holds it for every count of places a double can
    // still round (at most 339); beyond that every value other than 0 is left as it is.
    const long double scaled = value * std::pow(10.0L, digits);
    const long double border = std::fabs(scaled) / 1e15L;
    if (std::fabs(border - 1) < 1e-12L) return 0; // either side of the border is right
    if (!std::isfinite(value) || (value != 0 && (!std::isfinite(scaled) || border >= 1))) {
        Require(rounded == value);
        return 0;
    }
    Require(std::isfinite(rounded));
    Require(rounded != 0 || !std::signbit(rounded));
    Require(rounded == 0 || std::signbit(rounded) == std::signbit(value));
    // Half a unit of the last place, half a unit of the 15th significant digit, and the rounding
    // of the result to a double (a whole subnormal step below the normal range).
    const long double halfUnit = 0.5L / std::pow(10.0L, digits);
    const long double error = std::fabs(static_cast<long double>(rounded) - value);
    Require(error <=
            halfUnit * (1 + 1e-9L) + std::fabs(value) * 6e-15L + std::numeric_limits<double>::denorm_min());
    return 0;
}
