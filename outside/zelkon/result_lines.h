// The 116 result lines of "SERG.TMP" for one solved beam.
#pragma once

#include "beam_input.h"
#include "outside/statics/beam_extremes.h"

#include <string>
#include <vector>

namespace kovalt::zelkon {

/// The lines in the layout of serg_layout.h; the extremes are the ones to list (at most 12 each).
std::vector<std::string> ResultLines(const ZelkonInput& input, const statics::BeamSolution& solution,
                                     const statics::BeamExtremes& extremes);

} // namespace kovalt::zelkon
