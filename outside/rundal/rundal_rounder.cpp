// librundal: the rounding function of the calculators (the beam solver CALCS lives beside it).
#include "rounding_rule.h"

#include <cstdint>

extern "C" __attribute__((visibility("default"))) void rounder(double* value, int16_t* digits) {
    if (value == nullptr || digits == nullptr) return;
    *value = kovalt::RoundDecimal(*value, *digits);
}
