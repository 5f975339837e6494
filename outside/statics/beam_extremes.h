// The extremes of the solved beam: the largest shear force, moment and deflection, and the local
// extremes of the moment and deflection curves.
#pragma once

#include "beam_solution.h"

#include <cstddef>
#include <vector>

namespace kovalt::statics {

/// A value of a curve at a place.
struct CurvePoint {
    double position = 0; ///< d [mm] from the right end
    double value = 0;    ///< [N], [N·mm] or [mm], as the curve
};

struct BeamExtremes {
    /// The signed values of the largest magnitude; on equal magnitudes the place nearest the left
    /// end, and at a jump of the shear force the side of the larger magnitude.
    CurvePoint largestShear;      ///< [N]
    CurvePoint largestMoment;     ///< [N·mm]
    CurvePoint largestDeflection; ///< [mm]; 0 without E·I
    /// Local extremes (maxima, minima, the ends where the curve is not 0), from the left end.
    /// A stretch of constant value counts once, at its middle.
    std::vector<CurvePoint> momentExtremes;     ///< [N·mm]
    std::vector<CurvePoint> deflectionExtremes; ///< [mm]; empty without E·I
};

BeamExtremes FindExtremes(const BeamSolution& solution);

/// The count points of the largest magnitude, kept in their order along the beam.
std::vector<CurvePoint> StrongestPoints(const std::vector<CurvePoint>& points, size_t count);

} // namespace kovalt::statics
