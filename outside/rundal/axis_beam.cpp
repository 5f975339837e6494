// The beam of one axis of the biaxial beam.
#include "axis_beam.h"

namespace kovalt::rundal {

bool BeamOfAxis(const SolverLoadFile& file, statics::BeamModel& beam) {
    if (file.elasticModulus < 0 || file.momentOfInertia < 0) return false;
    // Replaced whole, keeping the buffers of an earlier beam.
    beam.leftClamped = beam.rightClamped = false;
    beam.pointLoads.clear();
    beam.lineLoads.clear();
    beam.supports.clear();
    beam.length = file.length;
    beam.stiffness = file.elasticModulus * file.momentOfInertia * 1e4; // cm^4 to mm^4
    for (const LoadSlot& slot : file.loads)
        if (slot.force != 0) beam.pointLoads.push_back({slot.force, slot.position});
    for (const SupportSlot& slot : file.supports)
        if (slot.used) beam.supports.push_back(slot.position);
    return true;
}

} // namespace kovalt::rundal
