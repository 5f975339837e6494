// The three curve files of the result diagrams ("SIMQ.TMP", "SIMB.TMP", "SIMD.TMP").
#pragma once

#include "outside/statics/beam_extremes.h"

#include <cstdint>
#include <vector>

namespace kovalt::zelkon {

/// Shear force: 503 points and the point of the largest shear.
std::vector<uint8_t> ShearCurveFile(const statics::BeamSolution& solution,
                                    const statics::BeamExtremes& extremes);

/// Bending moment: the count of numbered points, 502 points, the largest moment, the numbered
/// points (the moment extremes of the result lines).
std::vector<uint8_t> MomentCurveFile(const statics::BeamSolution& solution,
                                     const statics::BeamExtremes& extremes);

/// Deflection, laid out as the moment; without E·I a curve on the zero line without numbered points.
std::vector<uint8_t> DeflectionCurveFile(const statics::BeamSolution& solution,
                                         const statics::BeamExtremes& extremes);

} // namespace kovalt::zelkon
