// The beam prepared for solving: positions from the left end, the break points where a load or a
// bearing sits, the line load on every segment between them, and the bearings whose reactions are
// unknown.
#pragma once

#include "beam_model.h"

#include <cstddef>
#include <vector>

namespace kovalt::statics {

/// Supports closer together than this share of L stand on one place.
inline constexpr double kCoincidentSupportShare = 1e-9;

/// A simple support with an unknown reaction: one input support or several coincident ones.
struct Bearing {
    double s = 0;                 ///< position from the left end [mm]
    size_t breakIndex = 0;        ///< its break point
    std::vector<size_t> supports; ///< indices into BeamModel::supports
};

/// A place where the beam breaks, with the point load standing there (0 for an end, a bearing or an
/// edge of a line load).
struct BreakPlace {
    double s = 0;     ///< from the left end [mm]
    double force = 0; ///< [N], positive downward
};

struct BeamLayout {
    double length = 0; ///< L [mm]
    bool leftClamped = false;
    bool rightClamped = false;
    std::vector<double> breaks;          ///< s of the break points [mm], ascending, from 0 to L
    std::vector<double> loadJump;        ///< change of V at each break from the point loads [N]
    std::vector<double> q;               ///< line load at the left edge of each segment [N/mm]
    std::vector<double> g;               ///< its slope along the segment [N/mm^2]
    std::vector<Bearing> bearings;       ///< ascending s
    std::vector<size_t> clampedSupports; ///< input supports standing on a clamped end
    double loadScale = 0;                ///< sum of the magnitudes of all loads [N]
    std::vector<BreakPlace> places;      ///< work space: every break place, sorted by s
};

/// Checks the beam and prepares it into layout, which is replaced whole (the buffers of its vectors
/// are used again); Refusal::None when it can be solved.
Refusal BuildLayout(const BeamModel& beam, BeamLayout& layout);

} // namespace kovalt::statics
