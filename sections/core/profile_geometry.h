// Whether typed dimensions describe a cross-section that can exist at all; the formulas would give
// numbers for many that cannot (a bore larger than the tube, a web longer than the profile).
#pragma once

#include "section_values.h"

namespace kovalt::sektrum {

/// False for a negative dimension, an outer size not greater than 0, or parts that do not fit:
/// a tube with d >= D (d = 0 is a solid circle), a hollow rectangle with 2·d >= min(B, H), I and U
/// with h > H, U with d > B, Z with 2·t >= H or d > B, cruciform, T and L with a thickness larger
/// than the size it lies in. An I-section with d > B stays allowed (a cross-like shape).
bool GeometryExists(int profile, const Dimensions& x);

} // namespace kovalt::sektrum
