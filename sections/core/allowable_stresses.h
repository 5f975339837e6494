// The lists of allowable stresses of the stress windows: rough values for common materials in
// mechanical engineering, per window and load case, kept exactly as the lists show them.
#pragma once

#include "stress_kind.h"

#include <string_view>
#include <vector>

namespace kovalt::sektrum {

enum class LoadCase { Static = 0, Pulsating = 1, Alternating = 2 }; // Ruhend, Schwellend, Wechselnd

/// The rows of the list (13 for tension and compression, 11 for bending and torsion).
const std::vector<std::string_view>& AllowableStressRows(StressKind kind, LoadCase loadCase);

/// The heading above the list.
std::string_view AllowableStressHeading(StressKind kind);

} // namespace kovalt::sektrum
