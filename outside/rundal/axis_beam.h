// The beam of one axis of the biaxial beam, as its load file describes it.
#pragma once

#include "outside/rundal/contract/solver_load_file.h"
#include "outside/statics/beam_model.h"

namespace kovalt::rundal {

/// E·I from E and I [cm^4]; the slots with a force and the used supports, in slot order; no
/// clamped ends; beam is replaced whole, its buffers used again. False for a negative E or I.
bool BeamOfAxis(const SolverLoadFile& file, statics::BeamModel& beam);

} // namespace kovalt::rundal
