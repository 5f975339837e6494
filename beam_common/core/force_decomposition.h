// The decomposition of an inclined point force into its components along and across the beam, and
// the choice of the force field that receives the vertical component.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovalt::beam {

struct ForceComponents {
    double Fx = 0; ///< along the beam axis [N]
    double Fy = 0; ///< across the beam axis, positive upward in the sketch [N]
};

/// Fx = F cos α, Fy = F sin α of the force F [N] at α [degrees] to the beam axis, not rounded, with
/// the value of π that each program has always written. α exactly 0, 180 or 360 gives Fy = 0;
/// exactly 90 or 270 gives Fx = 0; no other angle is touched.
ForceComponents DecomposeForce(double force, double angleDegrees, double pi);

/// The index into forceTexts of the first text that reads as 0 (empty or zero); none when every
/// field holds a non-zero number.
std::optional<size_t> FirstFreeForceField(const std::vector<std::string>& forceTexts);

} // namespace kovalt::beam
