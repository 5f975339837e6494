// The biaxial beam solver behind CALCS.
#include "rundal_calcs.h"

#include "axis_beam.h"
#include "biaxial_results.h"
#include "common/core/files.h"
#include "outside/solver_io/solver_files.h"

#include <memory>

namespace kovalt::rundal {

bool CalculateBiaxialAxis() {
    std::string text;
    if (!solver::ReadWholeFile(ResolveInFolder("", kSolverLoadFile), text)) return false;
    const std::vector<std::string_view> lines = TextLines(text);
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
    // The curve files are as large as the floor of the calculation: their buffers stay for the next
    // call instead of being fetched from the system and cleared each time.
    static thread_local CurveFiles curves;
    SampleCurves(solution, curves);
    if (!curves.finite) return false;
    const std::vector<uint8_t> forces = solver::TextFileBytes(SupportForceLines(solution.supportForces()));
    const std::vector<solver::OutputFile> files{
        {lager, forces}, {mb, curves.moments}, {biege, curves.deflections}};
    return solver::WriteAllOrNone(files);
}

} // namespace kovalt::rundal
