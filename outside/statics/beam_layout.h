// The beam prepared for solving: positions from the left end, the break points where a load or a
// bearing sits, the line load on every segment between them, and the bearings whose reactions are
// unknown.
#pragma once

#include "beam_model.h"
#include "sorted_places.h"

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

struct BeamLayout {
    double length = 0; ///< L [mm]
    bool leftClamped = false;
    bool rightClamped = false;
    std::vector<double> breaks;   ///< s of the break points [mm], ascending, from 0 to L
    std::vector<double> loadJump; ///< change of V at each break from the point loads [N]
    /// Line load at the left edge of each segment [N/mm] and its slope along the segment [N/mm^2];
    /// both empty without line loads (every segment's are +0 then).
    std::vector<double> q;
    std::vector<double> g;
    std::vector<Bearing> bearings;       ///< ascending s
    std::vector<size_t> clampedSupports; ///< input supports standing on a clamped end
    double loadScale = 0;                ///< sum of the magnitudes of all loads [N]
    bool withoutLineLoads = false;       ///< q and g are +0 on every segment
    /// Work space of BuildLayout, kept for its buffers: the places to sort, the supports in order.
    SortedPlaces places;
    std::vector<size_t> supportOrder;
};

/// Checks the beam and prepares it into layout (replaced whole; its buffers are used again);
/// Refusal::None when it can be solved.
Refusal BuildLayout(const BeamModel& beam, BeamLayout& layout);

} // namespace kovalt::statics
