// The loads of one axis as the solver takes them: every trapezoidal line load cut into 500
// slices, each slice one point load of the slice's area at its centroid, then the point loads.
#pragma once

#include "model.h"

#include <cstdint>

namespace kovalt::zwilar {

/// Rebuilds the load list of the axis from its line and point loads; count = the slots filled
/// (at most 3 · 500 + 6 = 1506, so the last slot always stays (0, 0)).
void DiscretizeLoads(Model& model, Axis axis, int16_t& count);
inline void DiscretizeLoadsX(Model& model, int16_t& count) {
    DiscretizeLoads(model, Axis::X, count);
}
inline void DiscretizeLoadsY(Model& model, int16_t& count) {
    DiscretizeLoads(model, Axis::Y, count);
}

/// Sum of the absolute forces of the axis's load list [N]; not 0 when the axis is loaded.
double LoadListMagnitude(const Model& model, Axis axis);

} // namespace kovalt::zwilar
