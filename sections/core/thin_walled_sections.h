// The formulas of the profiles composed of rectangles (I, U, Z, cruciform, T, L), with the
// thin-walled torsion rule and its correction factor.
#pragma once

#include "arithmetic_guard.h"
#include "section_values.h"

namespace kovalt::sektrum {

/// Profiles 10 to 15; false for another number.
bool ThinWalledSectionRows(int profile, const Dimensions& x, ArithmeticGuard& g, SectionRows& rows);

} // namespace kovalt::sektrum
