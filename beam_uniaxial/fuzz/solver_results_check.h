// What the fuzz targets of the solver's result files check once zazidid has read them: every text
// of the result pages is finite, and every diagram is drawn from finite coordinates.
#pragma once

#include "beam_uniaxial/core/solver_results.h"

namespace kovalt::zazidid::fuzz {

/// Reads the solver's files in folder as "Berechnen" does; when they are taken, checks the result
/// pages and the three diagrams. False when zazidid refuses the files.
bool ReadAndCheckSolverResults(const std::string& folder);

} // namespace kovalt::zazidid::fuzz
