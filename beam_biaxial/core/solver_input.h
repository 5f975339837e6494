// The solver's files in the program folder: the load file "r.tmp" of one axis that zwilar writes,
// and the removal of every solver file of an earlier calculation.
#pragma once

#include "model.h"

#include <string>
#include <vector>

namespace kovalt::zwilar {

inline constexpr const char* kSolverLoadFile = "r.tmp";
inline constexpr size_t kSolverLoadFileLines = 3026;

/// The lines of "r.tmp" for the axis: its flag "0" or "1", E, L, I, the 1507 load slots (force,
/// distance) and the four support slots (distance, presence 1 or 0), numbers in the suite's form.
std::vector<std::string> SolverInputLines(const Model& model, Axis axis);

/// Writes "r.tmp" into folder; errorFlag = 1 when that failed, else it is left as passed.
void WriteSolverInput(const Model& model, Axis axis, const std::string& folder, int16_t& errorFlag);

/// Deletes the load file and every result file of both axes; failures are ignored.
void DeleteSolverFiles(const std::string& folder);

/// Whether the solver left the result files of the axis in folder.
bool SolverResultsPresent(const std::string& folder, Axis axis);

} // namespace kovalt::zwilar
