// One piece of the solved beam between two break points: the section state at its left edge and
// the line load on it determine shear, moment, slope and deflection exactly as polynomials.
#pragma once

#include "polynomial.h"

namespace kovalt::statics {

/// Section quantities at one place; s runs from the left end.
struct SectionState {
    double w = 0;   ///< E·I·w, deflection times stiffness (w positive downward) [N·mm^3]
    double phi = 0; ///< E·I·dw/ds [N·mm^2]
    double m = 0;   ///< bending moment, sagging positive [N·mm]
    double v = 0;   ///< shear force dM/ds [N]
};

/// The beam between two break points, without a jump inside.
struct Segment {
    double start = 0;  ///< s of the left edge [mm]
    double length = 0; ///< [mm]
    SectionState at;   ///< state just right of the left edge
    double q = 0;      ///< line load at the left edge [N/mm], positive downward
    double g = 0;      ///< its slope dq/ds [N/mm^2]

    /// Shear V(t), t = s - start.
    Polynomial shear() const { return Polynomial({at.v, -q, -g / 2}); }
    /// Moment M(t), M' = V.
    Polynomial moment() const { return Polynomial({at.m, at.v, -q / 2, -g / 6}); }
    /// E·I·slope, (E·I·w')' = -M.
    Polynomial slope() const { return Polynomial({at.phi, -at.m, -at.v / 2, q / 6, g / 24}); }
    /// E·I·w.
    Polynomial deflection() const {
        return Polynomial({at.w, at.phi, -at.m / 2, -at.v / 6, q / 24, g / 120});
    }
    /// The state at t (0 <= t <= length): the four polynomials above, in Horner form.
    SectionState stateAt(double t) const {
        constexpr double k2 = 1.0 / 2, k6 = 1.0 / 6, k24 = 1.0 / 24, k120 = 1.0 / 120;
        const SectionState& a = at;
        return {a.w + t * (a.phi - t * (a.m * k2 + t * (a.v * k6 - t * (q * k24 + t * g * k120)))),
                a.phi - t * (a.m + t * (a.v * k2 - t * (q * k6 + t * g * k24))),
                a.m + t * (a.v - t * (q * k2 + t * g * k6)), a.v - t * (q + t * g * k2)};
    }
};

} // namespace kovalt::statics
