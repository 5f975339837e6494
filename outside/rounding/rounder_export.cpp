// rounder, the rounding function that librundal and libwirbo export with C linkage.
#include "rounding_rule.h"

#include <cstdint>

/// Rounds *value to *digits decimal places. It keeps no state between calls: any thread may call it.
extern "C" __attribute__((visibility("default"))) void rounder(double* value, int16_t* digits) {
    if (value == nullptr || digits == nullptr) return;
    *value = kovalt::RoundDecimal(*value, *digits);
}
