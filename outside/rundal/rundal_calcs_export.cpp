// librundal's CALCS: the solver of one axis of the biaxial beam.
#include "outside/solver_io/solver_files.h"
#include "rundal_calcs.h"

#include <cstdint>

/// Solves the axis of "r.tmp" in the current folder; 0 when its result files were written, 1 when
/// none were (the caller finds them missing). The flag is not used: the file names its axis.
extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t flag) {
    (void)flag;
    return kovalt::solver::CalcsStatus(kovalt::rundal::CalculateBiaxialAxis);
}
