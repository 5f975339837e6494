// The biaxial beam solver behind CALCS.
#include "rundal_calcs.h"

#include "axis_beam.h"
#include "biaxial_results.h"
#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"

#include <memory>

namespace kovalt::rundal {

bool CalculateBiaxialAxis(bool* refused) {
    const auto refuse = [refused] {
        if (refused) *refused = true;
        return false;
    };
    std::string text;
    if (!ReadWholeFile(ResolveInFolder("", kSolverLoadFile), text)) return false;
    const auto axis = AxisOfLoadText(text);
    if (!axis) return false;
    const std::string lager = SupportForceFileName(*axis), mb = MomentCurveFileName(*axis),
                      biege = DeflectionCurveFileName(*axis);
    solver::DeleteOutputs({lager, mb, biege});
    // A file that is not the contract's lines is a failed file; a beam read from it may be refused.
    const auto load = std::make_unique<SolverLoadFile>();
    if (!ParseSolverLoadText(text, *load)) return false;
    statics::BeamModel beam;
    if (!BeamOfAxis(*load, beam)) return refuse();
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    if (!solution.solved()) return refuse();
    CurveFiles curves;
    SampleCurves(solution, curves);
    if (!curves.finite) return refuse();
    const std::vector<uint8_t> forces = solver::TextFileBytes(SupportForceLines(solution.supportForces()));
    return solver::WriteAllOrNone({{lager, forces}, {mb, curves.moments}, {biege, curves.deflections}});
}

} // namespace kovalt::rundal
