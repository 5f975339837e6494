// The uniaxial beam solver behind CALCS.
#include "zelkon_calcs.h"

#include "beam_input.h"
#include "common/core/files.h"
#include "curve_files.h"
#include "outside/solver_io/solver_files.h"
#include "outside/zelkon/contract/serg_layout.h"
#include "result_lines.h"

#include <cmath>

namespace kovalt::zelkon {

bool CalculateUniaxialBeam() {
    solver::DeleteOutputs({kResultFile, kShearCurveFile, kMomentCurveFile, kDeflectionCurveFile});
    BeamDataRecord record;
    if (ReadBeamData(ResolveInFolder("", kBeamDataFile), record) != BeamDataStatus::Ok) return false;
    ZelkonInput input;
    if (!InputFromRecord(record, input)) return false;
    const statics::BeamSolution solution = statics::SolveBeam(input.beam);
    if (!solution.solved()) return false;
    statics::BeamExtremes extremes = statics::FindExtremes(solution);
    // Every value of a curve lies within its largest one; a beam so soft or so loaded that these
    // leave the range of numbers gets no results rather than results that cannot be shown.
    for (const auto* largest : {&extremes.largestShear, &extremes.largestMoment, &extremes.largestDeflection})
        if (!std::isfinite(largest->value)) return false;
    extremes.momentExtremes = statics::StrongestPoints(extremes.momentExtremes, kExtremeRows);
    extremes.deflectionExtremes = statics::StrongestPoints(extremes.deflectionExtremes, kExtremeRows);
    const std::vector<uint8_t> result = solver::TextFileBytes(ResultLines(input, solution, extremes)),
                               shear = ShearCurveFile(solution, extremes),
                               moment = MomentCurveFile(solution, extremes),
                               deflection = DeflectionCurveFile(solution, extremes);
    return solver::WriteAllOrNone({
        {kResultFile, result},
        {kShearCurveFile, shear},
        {kMomentCurveFile, moment},
        {kDeflectionCurveFile, deflection},
    });
}

} // namespace kovalt::zelkon
