// The load file "r.tmp" of one axis of the biaxial beam: beam data, the axis's point loads (line
// loads arrive cut into point loads) and up to four supports, one number a line.
#pragma once

#include "outside/statics/beam_model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kovalt::rundal {

inline constexpr const char* kSolverLoadFile = "r.tmp";
inline constexpr size_t kLoadSlots = 1507;
inline constexpr size_t kSupportSlots = 4;
inline constexpr size_t kSolverLoadFileLines = 4 + 2 * kLoadSlots + 2 * kSupportSlots; // 3026

struct SolverLoad {
    int axis = 0;                          ///< 0 bending about x, 1 about y; names the result files
    double elasticModulus = 0;             ///< E [N/mm^2]
    double length = 0;                     ///< L [mm]
    double momentOfInertia = 0;            ///< I [cm^4]
    std::vector<statics::PointLoad> loads; ///< the slots with a force, in slot order
    std::vector<double> supports;          ///< d [mm] of the supports present, in slot order
};

/// The axis of the first line, when it reads 0 or 1.
std::optional<int> AxisOfLoadFile(const std::vector<std::string>& lines);

/// Reads the whole file; false when a line is missing, a value is not a finite number, or the axis
/// is neither 0 nor 1.
bool ParseSolverLoad(const std::vector<std::string>& lines, SolverLoad& load);

/// The beam of one axis: E·I from E and I [cm^4]; no clamped ends. False for a negative E or I.
bool BeamOfAxis(const SolverLoad& load, statics::BeamModel& beam);

} // namespace kovalt::rundal
