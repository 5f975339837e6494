// The biaxial beam solver behind CALCS.
#include "rundal_calcs.h"

#include "axis_beam.h"
#include "biaxial_results.h"
#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"
#include "outside/statics/beam_layout.h"

#include <memory>

namespace kovalt::rundal {

namespace {

/// What a call leaves for the next one: buffers as large as the beam and the curve files, fetched
/// from the system once instead of on every call (their contents are replaced each time).
struct Workspace {
    std::string text;
    SolverLoadFile load;
    statics::BeamModel beam;
    statics::BeamLayout layout;
    statics::BeamSolution solution;
    CurveFiles curves;
};

} // namespace

bool CalculateBiaxialAxis(bool* refused) {
    static thread_local const auto work = std::make_unique<Workspace>();
    const auto refuse = [refused] {
        if (refused) *refused = true;
        return false;
    };
    if (!solver::ReadWholeFile(ResolveInFolder("", kSolverLoadFile), work->text)) return false;
    const auto axis = AxisOfLoadText(work->text);
    if (!axis) return false;
    const std::string lager = SupportForceFileName(*axis), mb = MomentCurveFileName(*axis),
                      biege = DeflectionCurveFileName(*axis);
    solver::DeleteOutputs({lager, mb, biege});
    if (!ParseSolverLoadText(work->text, work->load) || !BeamOfAxis(work->load, work->beam)) return refuse();
    const statics::BeamSolution& solution = work->solution;
    statics::SolveBeamInto(work->beam, work->layout, work->solution);
    if (!solution.solved()) return refuse();
    CurveFiles& curves = work->curves;
    SampleCurves(solution, curves);
    if (!curves.finite) return refuse();
    const std::vector<uint8_t> forces = solver::TextFileBytes(SupportForceLines(solution.supportForces()));
    const std::vector<solver::OutputFile> files{
        {lager, forces}, {mb, curves.moments}, {biege, curves.deflections}};
    return solver::WriteAllOrNone(files);
}

} // namespace kovalt::rundal
