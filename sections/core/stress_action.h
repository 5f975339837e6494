// Berechnen of a stress window: load over section value, rounded to four places [N/mm^2].
#pragma once

#include "common/core/notice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kovalt::sektrum {

/// The message of a missing or unusable load or section value.
inline const Notice kValueMissing{"Wert fehlt !", "Abbruch", kMsgCritical};

enum class StressOutcome { Computed, ValueMissing, RoundingUnavailable };

/// stress = load / section (N over mm^2, or Nm over cm^3, both N/mm^2). ValueMissing when either
/// value is not greater than 0, lies beyond the range of a double, or the quotient is not finite.
StressOutcome ComputeStress(const std::string& load, const std::string& section,
                            const std::function<bool(double& value, int16_t digits)>& round,
                            std::string& result);

} // namespace kovalt::sektrum
