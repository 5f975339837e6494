// Reading the beam of the beam data file.
#include "beam_input.h"

namespace kovalt::zelkon {

// Returns false before touching input, so input keeps its old contents on a negative E or I.
// Otherwise input is reset first, so no earlier supports or loads remain.
bool InputFromRecord(const BeamDataRecord& r, ZelkonInput& input) {
    const double inertiaCm4 = r.momentOfInertiaCm4();
    if (r.elasticModulus < 0 || inertiaCm4 < 0) return false;
    input = ZelkonInput{};
    auto& b = input.beam;
    b.length = r.length;
    // E [N/mm^2] times I [mm^4] gives the stiffness in N·mm^2.
    b.stiffness = r.elasticModulus * inertiaCm4 * 1e4; // cm^4 to mm^4
    // Only exactly 1.0 counts as clamped.
    b.leftClamped = r.leftClamped == 1.0;
    b.rightClamped = r.rightClamped == 1.0;
    // Only some slots are read: the first 10 of 13 supports, 14 of 16 point-load pairs, and 9
    // line-load rows (36 of 61 values).
    for (size_t i = 0; i < kSupportRows; ++i)
        if (r.supports[i] != kEmptySupport) b.supports.push_back(r.supports[i]);
    for (size_t row = 0; row < kPointLoadRows; ++row) {
        const double force = r.pointLoads[2 * row], d = r.pointLoads[2 * row + 1];
        if (force != 0) b.pointLoads.push_back({force, d});
    }
    for (size_t row = 0; row < kLineLoadRows; ++row) {
        const double* q = &r.lineLoads[4 * row];
        if (q[0] != 0 || q[1] != 0) b.lineLoads.push_back({q[0], q[1], q[2], q[3]});
    }
    for (size_t k = 0; k < input.evalPoints.size(); ++k)
        if (r.evalGiven[k] == 1.0) input.evalPoints[k] = r.evalX[k];
    return true;
}

} // namespace kovalt::zelkon
