// Cutting line loads into point loads: the slices run from the end at d (intensity q1) towards
// d + ql (intensity q2); each keeps its exact area and line of action, so the row's total and
// its moment about any point are kept.
#include "load_cutting.h"

#include <cmath>

namespace kovalt::zwilar {
namespace {

void appendSlices(AxisOf& ax, int row, int16_t& count) {
    double q1 = ax.LineLoadQ1[row], q2 = ax.LineLoadQ2[row];
    const double ql = ax.LineLoadLength[row], d = ax.LineLoadDist[row];
    // The check refuses opposite signs, so a negative row is a positive one turned over.
    const double sign = (q1 < 0 || q2 < 0) ? -1.0 : 1.0;
    q1 *= sign;
    q2 *= sign;
    const double w = ql / kSlicesPerRow; // slice width [mm]
    double a = q1;                       // intensity at the near edge of the slice [N/mm]
    for (int k = 1; k <= kSlicesPerRow; ++k) {
        const double b = q1 + k * (q2 - q1) / kSlicesPerRow;
        ax.LoadListForce[count] = sign * w * (a + b) / 2;
        ax.LoadListDist[count] = d + k * w - w * (2 * a + b) / (3 * (a + b));
        ++count;
        a = b;
    }
}

} // namespace

void DiscretizeLoads(Model& model, Axis axis, int16_t& count) {
    AxisOf ax = AxisData(model, axis);
    ax.LoadListForce.fill(0);
    ax.LoadListDist.fill(0);
    count = 0;
    for (int row = 0; row < kLineLoadRows; ++row) {
        const bool active =
            !(ax.LineLoadQ1[row] == 0 && ax.LineLoadQ2[row] == 0) && ax.LineLoadLength[row] > 0;
        if (active) appendSlices(ax, row, count);
    }
    for (int row = 0; row < kPointLoadRows; ++row) {
        if (ax.PointForce[row] == 0) continue;
        ax.LoadListForce[count] = ax.PointForce[row];
        ax.LoadListDist[count] = ax.PointDist[row];
        ++count;
    }
}

double LoadListMagnitude(const Model& model, Axis axis) {
    double sum = 0;
    for (double force : AxisData(model, axis).LoadListForce)
        sum += std::fabs(force);
    return sum;
}

} // namespace kovalt::zwilar
