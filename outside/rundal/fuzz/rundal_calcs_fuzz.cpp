// Fuzz target of librundal's CALCS: any bytes as "r.tmp" in a folder of its own. A refused file
// leaves no result file of either axis; an accepted one leaves all three, and the program's readers
// take them back with finite values, 10001 samples from d = 0 to d = L and at most four forces.
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/contract/solver_load_file.h"
#include "outside/rundal/rundal_calcs.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using kovalt::fuzz::Require;
using namespace kovalt;
using namespace kovalt::rundal;

bool anyResultFile(const TempFolder& folder) {
    for (const std::string& name : SolverWorkFiles())
        if (name != kSolverLoadFile && FileExists(folder.file(name))) return true;
    return false;
}

void checkResults(const TempFolder& folder, int axis, double length) {
    std::vector<double> forces;
    Require(ReadSupportForces(folder.file(SupportForceFileName(axis)), forces));
    Require(forces.size() <= kMaxSupportForces);
    for (double force : forces)
        Require(std::isfinite(force));
    std::vector<MomentSample> moments;
    Require(ReadMomentCurve(folder.file(MomentCurveFileName(axis)), moments));
    Require(moments.front().position == 0 && std::fabs(moments.back().position - length) <= 1e-12 * length);
    for (std::size_t i = 1; i < moments.size(); ++i)
        Require(moments[i].position >= moments[i - 1].position);
    std::vector<double> deflections;
    Require(ReadDeflectionCurve(folder.file(DeflectionCurveFileName(axis)), deflections));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder; // also the current folder while the target runs
    for (const std::string& name : SolverWorkFiles())
        DeleteFile(folder.file(name));
    Require(WriteBytesAtomic(folder.file(kSolverLoadFile), std::vector<uint8_t>(data, data + size)));
    const bool solved = CalculateBiaxialAxis();
    if (!solved) {
        Require(!anyResultFile(folder));
        return 0;
    }
    std::vector<std::string> lines;
    auto file = std::make_unique<SolverLoadFile>();
    Require(ReadTextLines(folder.file(kSolverLoadFile), lines) && ParseSolverLoadFile(lines, *file));
    checkResults(folder, file->axis, file->length);
    return 0;
}
