// The biaxial beam solver behind CALCS.
#include "rundal_calcs.h"

#include "axis_beam.h"
#include "biaxial_results.h"
#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"

#include <memory>

namespace kovalt::rundal {

bool CalculateBiaxialAxis() {
    std::vector<std::string> lines;
    if (!ReadTextLines(ResolveInFolder("", kSolverLoadFile), lines)) return false;
    const auto axis = AxisOfLoadFile(lines);
    if (!axis) return false;
    const std::string lager = SupportForceFileName(*axis), mb = MomentCurveFileName(*axis),
                      biege = DeflectionCurveFileName(*axis);
    solver::DeleteOutputs({lager, mb, biege});
    auto load = std::make_unique<SolverLoadFile>();
    statics::BeamModel beam;
    if (!ParseSolverLoadFile(lines, *load) || !BeamOfAxis(*load, beam)) return false;
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    if (!solution.solved()) return false;
    CurveFiles curves = SampleCurves(solution);
    if (!curves.finite) return false;
    std::vector<solver::OutputFile> files;
    files.push_back({lager, solver::TextFileBytes(SupportForceLines(solution.supportForces()))});
    files.push_back({mb, std::move(curves.moments)});
    files.push_back({biege, std::move(curves.deflections)});
    return solver::WriteAllOrNone(files);
}

} // namespace kovalt::rundal
