// librundal's CALCS: the solver of one axis of the biaxial beam.
#include "outside/rundal/contract/solver_load_file.h"
#include "outside/solver_io/solver_files.h"
#include "rundal_calcs.h"

#include <cstdint>

/// Solves the axis of "r.tmp" in the current folder; 0 when its result files were written, else
/// no result file of the axis is left and the value says why: 1 a file that failed, 2 a beam the
/// solver refuses (kCalcsFileFailed, kCalcsBeamRefused). The flag is not used: the file names its
/// axis. Safe to call from any thread: calls at once run one after the other, since they share the
/// solver's buffers and the files of the current folder.
extern "C" __attribute__((visibility("default"))) int16_t CALCS(int16_t flag) {
    (void)flag;
    bool refused = false;
    const int16_t status =
        kovalt::solver::CalcsStatus([&refused] { return kovalt::rundal::CalculateBiaxialAxis(&refused); });
    return status != 0 && refused ? kovalt::rundal::kCalcsBeamRefused : status;
}
