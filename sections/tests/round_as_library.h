// The rounding library's rule for plain tests, which run without the library.
#pragma once

#include "rounding_rule.h"

#include <cstdint>

namespace kovalt::sektrum {

inline bool RoundAsLibrary(double& value, int16_t digits) {
    value = RoundDecimal(value, digits);
    return true;
}

} // namespace kovalt::sektrum
