// librundal's rounder for the results.
#include "rounder_call.h"

#include "common/ui/outside_library.h"

namespace kovalt::zwilar {

Round4 RundalRound4() {
    // Bound once for all the values of one reading or drawing, not per value.
    const auto rounder = reinterpret_cast<RounderFunction>(OutsideFunction(kRundal, "rounder"));
    return [rounder](double& value) {
        if (!rounder) return false;
        int16_t digits = 4;
        rounder(&value, &digits);
        return true;
    };
}

} // namespace kovalt::zwilar
