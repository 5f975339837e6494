// The biaxial beam solver behind CALCS.
#include "rundal_calcs.h"

#include "axis_beam.h"
#include "biaxial_results.h"
#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"
#include "outside/statics/beam_layout.h"

#include <mutex>

namespace kovalt::rundal {
namespace {

/// The buffers of a calculation, as large as the beam and its files: kept from call to call, since
/// taking and clearing them anew costs more than the calculation.
struct Workspace {
    SolverLoadFile load;
    statics::BeamModel beam;
    statics::BeamLayout layout;
    statics::BeamSolution solution;
    CurveFiles curves;
};

} // namespace

bool CalculateBiaxialAxis(bool* refused) {
    // One calculation at a time, from whichever thread: the calls share the buffers, and the files
    // of the current folder as well.
    static std::mutex oneAtATime;
    static Workspace work;
    const std::scoped_lock lock(oneAtATime);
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
    if (!ParseSolverLoadText(text, work.load)) return false;
    if (!BeamOfAxis(work.load, work.beam)) return refuse();
    const statics::BeamSolution& solution = work.solution;
    statics::SolveBeamInto(work.beam, work.layout, work.solution);
    if (!solution.solved()) return refuse();
    CurveFiles& curves = work.curves;
    SampleCurves(solution, curves);
    if (!curves.finite) return refuse();
    const std::vector<uint8_t> forces = solver::TextFileBytes(SupportForceLines(solution.supportForces()));
    return solver::WriteAllOrNone({{lager, forces}, {mb, curves.moments}, {biege, curves.deflections}});
}

} // namespace kovalt::rundal
