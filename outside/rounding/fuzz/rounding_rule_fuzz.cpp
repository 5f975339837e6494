// Fuzz target of the rounding rule: a double and a count of places from the input. A value that is
// not finite, or too large for its places, comes back as it is; any other comes back finite, within
// half a unit of its last place (and of the 15th significant digit, the digits the rule rounds
// from: 13133620187226.467 is read as 13133620187226.5), never as -0 and never with the other sign.
#include "common/testing/fuzz_require.h"
#include "outside/rounding/rounding_rule.h"

#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kovalt::fuzz::Require;
    if (size < sizeof(double) + sizeof(int16_t)) return 0;
    double value = 0;
    int16_t places = 0;
    std::memcpy(&value, data, sizeof value);
    std::memcpy(&places, data + sizeof value, sizeof places);
    const double rounded = kovalt::RoundDecimal(value, places);
    if (std::isnan(value)) return Require(std::isnan(rounded)), 0;
    Require(rounded == kovalt::RoundDecimal(value, places < 0 ? 0 : places));
    const int digits = places < 0 ? 0 : places;
    const double scaled = value * std::pow(10.0, digits);
    if (!std::isfinite(value) || digits > 308 || !std::isfinite(scaled) || std::fabs(scaled) >= 1e15)
        return Require(rounded == value), 0;
    Require(std::isfinite(rounded));
    Require(rounded != 0 || !std::signbit(rounded));
    Require(rounded == 0 || std::signbit(rounded) == std::signbit(value));
    // Half a unit of the last place, half a unit of the 15th significant digit, and the error of
    // dividing back.
    const double halfUnit = 0.5 / std::pow(10.0, digits);
    Require(std::fabs(rounded - value) <= halfUnit * (1 + 1e-9) + std::fabs(value) * 6e-15);
    return 0;
}
