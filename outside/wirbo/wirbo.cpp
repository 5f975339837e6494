// libwirbo: the rounding function of the unit converter.
#include "rounding_rule.h"

#include <cstdint>

extern "C" __attribute__((visibility("default"))) void rounder(double* value, int16_t* digits) {
    if (value == nullptr || digits == nullptr) return;
    *value = kovalt::RoundDecimal(*value, *digits);
}
