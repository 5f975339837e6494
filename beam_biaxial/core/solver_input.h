// The solver's files in the program folder as zwilar uses them: the load file "r.tmp" of one axis
// built from the model, the removal of every work file of an earlier calculation, and whether the
// solver left the result files of an axis.
#pragma once

#include "model.h"

#include "outside/rundal/contract/solver_load_file.h"

#include <cstdint>
#include <string>

namespace kovalt::zwilar {

/// The load file of the axis: its flag, E, L, its I, the 1507 slots of its load list and its
/// four support slots.
rundal::SolverLoadFile SolverInput(const Model& model, Axis axis);

/// Whether every number of the axis's load file is finite. A load that overflowed (a line load
/// whose pieces exceed the range of a double, or their sum) has no written form the solver reads:
/// such a beam is refused before the solver, as one it cannot solve.
bool SolverInputFinite(const Model& model, Axis axis);

/// Writes "r.tmp" of the axis into folder; errorFlag = 1 when that failed, else it is left as passed.
void WriteSolverInput(const Model& model, Axis axis, const std::string& folder, int16_t& errorFlag);
inline void WriteSolverInputX(const Model& model, const std::string& folder, int16_t& errorFlag) {
    WriteSolverInput(model, Axis::X, folder, errorFlag);
}
inline void WriteSolverInputY(const Model& model, const std::string& folder, int16_t& errorFlag) {
    WriteSolverInput(model, Axis::Y, folder, errorFlag);
}

/// Deletes "r.tmp" and the result files of both axes in every spelling, the moment curves
/// included; failures are ignored.
void DeleteSolverFiles(const std::string& folder);

/// Whether the solver left all three result files of the axis in folder.
bool SolverResultsPresent(const std::string& folder, Axis axis);

} // namespace kovalt::zwilar
