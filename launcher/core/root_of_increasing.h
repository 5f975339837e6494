// The root of an increasing function on a bracket, found to full double precision.
#pragma once

#include <functional>
#include <optional>

namespace kovalt::launcher::torsion {

/// A point x of [lo, hi] (of (lo, hi] when lowOpen, for a u that falls to -infinity at lo) where u
/// changes sign, with |u(x)| the smaller of the two neighbours that enclose the change. Nothing
/// when u(hi) < 0, when u(lo) > 0, or when u is not a number at a point it needed. Bisection:
/// about 60 steps for any range of positive doubles, however many digits the input has.
std::optional<double> RootOfIncreasing(const std::function<double(double)>& u, double lo, double hi,
                                       bool lowOpen);

} // namespace kovalt::launcher::torsion
