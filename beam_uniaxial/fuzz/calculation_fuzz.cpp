// Fuzz target of "Berechnen" behind the windows: any bytes as "WORKSTA.CAL" go through libzelkon's
// CALCS, then through zazidid's readers of "SERG.TMP" and the curve files, its result pages and
// diagrams. A refused beam leaves no result file; an accepted one is shown with finite values.
#include "solver_results_check.h"

#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/zelkon/zelkon_calcs.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kovalt;
    using kovalt::fuzz::Require;
    static const TempFolder folder; // also the current folder while the target runs
    Require(zazidid::DeleteSolverResultFiles(folder.path()));
    Require(WriteBytesAtomic(folder.file(zelkon::kBeamDataFile), std::vector<uint8_t>(data, data + size)));
    if (!zelkon::CalculateUniaxialBeam()) {
        for (const char* name : {zelkon::kResultFile, zelkon::kShearCurveFile, zelkon::kMomentCurveFile,
                                 zelkon::kDeflectionCurveFile})
            Require(!FileExists(folder.file(name)));
        return 0;
    }
    zazidid::fuzz::ReadAndCheckSolverResults(folder.path());
    return 0;
}
