// The formulas of the solid and closed profiles (circle to rectangular hollow section) and the
// steps that every profile shares.
#pragma once

#include "arithmetic_guard.h"
#include "section_values.h"

namespace kovalt::sektrum {

/// Profiles 1 to 9; false for another number.
bool SolidSectionRows(int profile, const Dimensions& x, ArithmeticGuard& g, SectionRows& rows);

/// The radii of gyration: ix = sqrt(Ix / A), iy = sqrt(Iy / A) [cm].
void RadiiOfGyration(ArithmeticGuard& g, double Ix, double Iy, double A, double& ix, double& iy);

/// The rows Ix, Iy, Wx, Wy, It, Wt, A, ix, iy.
std::vector<double> NineRows(double Ix, double Iy, double Wx, double Wy, double It, double Wt, double A,
                             double ix, double iy);
/// The rows Ix, Iy, Wx, Wy, A, ix, iy.
std::vector<double> SevenRows(double Ix, double Iy, double Wx, double Wy, double A, double ix, double iy);

} // namespace kovalt::sektrum
