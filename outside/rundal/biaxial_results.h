// The result files of one axis of the biaxial beam from its solution: support forces, and moment
// and deflection at the samples of the contract.
#pragma once

#include "outside/rundal/contract/axis_result_files.h"
#include "outside/statics/beam_solution.h"

#include <cstdint>
#include <vector>

namespace kovalt::rundal {

/// The two curve files of an axis.
struct CurveFiles {
    std::vector<uint8_t> moments;     ///< "mb" bytes
    std::vector<uint8_t> deflections; ///< "biege" bytes; 0 throughout without E·I
    /// False when a value left the range of numbers (the files must not be written then).
    bool finite = true;
};

/// Both curve files in one pass along the beam, into the buffers of files (their contents are
/// replaced).
void SampleCurves(const statics::BeamSolution& solution, CurveFiles& files);

} // namespace kovalt::rundal
