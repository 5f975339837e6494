// libzelkon: CALCS, the solver of the uniaxial continuous beam.
#include "outside/solver_io/solver_files.h"
#include "zelkon_calcs.h"

#include <cstdint>

/// Solves the beam of "WORKSTA.CAL" in the current folder; 0 when the result files were written,
/// 1 when none were (the caller finds them missing). The flag is not used. It keeps no state between
/// calls, so any thread may call it; calls at once would still share the files of the current
/// folder.
extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t flag) {
    (void)flag;
    return kovalt::solver::CalcsStatus(kovalt::zelkon::CalculateUniaxialBeam);
}
