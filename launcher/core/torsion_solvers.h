// The dimension searches of the torsion calculator: a side of a rectangular shaft or the outer
// diameter of a hollow shaft for a given shear stress and torque. The stress falls steadily as
// the sought dimension grows, so each search brackets the root on the physical range of the
// dimension and bisects it to full precision. The failure flag is 1 exactly when no dimension in
// that range gives the stress.
#pragma once

#include <cstdint>

namespace kovalt::launcher::torsion {

/// Width b in (0, h] of the rectangle h × b with the stress tau [N/mm^2] under torqueNmm [N mm];
/// b is written only when found. failed: 0 found, 1 not.
void SolveRectWidth(double tau, double torqueNmm, double h, double& b, int16_t& failed);

/// Height h in [b, 1000·b] of the rectangle h × b; h is written only when found.
void SolveRectHeight(double tau, double torqueNmm, double& h, double b, int16_t& failed);

/// Outer diameter D in (d, 1000·d] of the hollow shaft with the bore d [mm] and the stress tau under
/// torqueNm [N m]; D is 0 when nothing is found.
void SolveHollowShaftOuterDiameter(double tau, double& D, double d, double torqueNm, int16_t& failed);

/// The largest height and outer diameter a search considers, as a multiple of the given dimension.
inline constexpr double kSearchRangeFactor = 1000.0;

} // namespace kovalt::launcher::torsion
