// The result files of one axis of the biaxial beam: support forces, and moment and deflection at
// 10001 evenly spaced samples.
#pragma once

#include "outside/statics/beam_solution.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovalt::rundal {

inline constexpr int kSamples = 10001; ///< sample i at d = i·L/10000 from the right end

/// "lager0.tmp" or "lager1.tmp", and so on.
std::string SupportForceFileName(int axis);
std::string MomentCurveFileName(int axis);
std::string DeflectionCurveFileName(int axis);

/// Text: the count of support forces minus 1, then each support force [N] (upward) in the order
/// of the supports of the load file, written with Str and not rounded.
std::vector<std::string> SupportForceLines(const statics::BeamSolution& solution);

/// The two curve files of an axis.
struct CurveFiles {
    /// Little-endian doubles: for each sample the moment [N·mm], then its d [mm].
    std::vector<uint8_t> moments;
    /// Little-endian doubles: the deflection [mm] of each sample; 0 throughout without E·I.
    std::vector<uint8_t> deflections;
    /// False when a value left the range of numbers (the files must not be written then).
    bool finite = true;
};

/// Both curve files in one pass along the beam.
CurveFiles SampleCurves(const statics::BeamSolution& solution);

} // namespace kovalt::rundal
