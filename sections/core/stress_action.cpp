// The stress of a stress window.
#include "stress_action.h"
#include "profile_action.h"

#include "common/core/number_form.h"

#include <cmath>

namespace kovalt::sektrum {

// The round callback receives four places. A false return becomes RoundingUnavailable, which is
// kept apart from missing input.
StressOutcome ComputeStress(const std::string& load, const std::string& section,
                            const std::function<bool(double& value, int16_t digits)>& round,
                            std::string& result) {
    if (NumberOutOfRange(load) || NumberOutOfRange(section)) return StressOutcome::ValueMissing;
    const double a = Val(load), b = Val(section);
    // Writing !(a > 0) also rejects NaN, which a plain a <= 0 test would let through.
    if (!(a > 0) || !(b > 0)) return StressOutcome::ValueMissing;
    double s = a / b;
    if (!std::isfinite(s)) return StressOutcome::ValueMissing;
    if (!round(s, 4)) return StressOutcome::RoundingUnavailable;
    result = Str(s);
    return StressOutcome::Computed;
}

} // namespace kovalt::sektrum
