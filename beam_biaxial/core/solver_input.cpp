// The load file of one axis and the clean-up before a calculation.
#include "solver_input.h"

#include "outside/rundal/axis_beam.h"
#include "outside/rundal/biaxial_results.h"
#include "outside/rundal/contract/axis_result_files.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/files.h"

namespace kovalt::zwilar {

rundal::SolverLoadFile SolverInput(const Model& model, Axis axis) {
    const ConstAxisOf ax = AxisData(model, axis);
    rundal::SolverLoadFile file;
    file.axis = static_cast<int>(axis);
    file.elasticModulus = model.ElasticModulus;
    file.length = model.BeamLength;
    file.momentOfInertia = ax.MomentOfInertia;
    const double L = model.BeamLength;
    for (size_t i = 0; i < kLoadListSlots; ++i)
        file.loads[i] = {ax.LoadListForce[i], beam::OntoBeam(ax.LoadListDist[i], L)};
    for (int i = 0; i < kSupportSlots; ++i)
        file.supports[i] = {beam::OntoBeam(ax.SupportDist[i], L), ax.SupportUsed[i] == 1};
    return file;
}

void WriteSolverInput(const Model& model, Axis axis, const std::string& folder, int16_t& errorFlag) {
    if (!rundal::WriteSolverLoadFile(ResolveInFolder(folder, rundal::kSolverLoadFile),
                                     SolverInput(model, axis)))
        errorFlag = 1;
}

bool SolverRefusesAxis(const Model& model, Axis axis) {
    rundal::SolverLoadFile asRead;
    statics::BeamModel beam;
    if (!rundal::ParseSolverLoadFile(rundal::SolverLoadLines(SolverInput(model, axis)), asRead) ||
        !rundal::BeamOfAxis(asRead, beam))
        return true;
    const statics::BeamSolution solution = statics::SolveBeam(beam);
    if (!solution.solved()) return true;
    rundal::CurveFiles curves;
    rundal::SampleCurves(solution, curves);
    return !curves.finite;
}

void DeleteSolverFiles(const std::string& folder) {
    // The moment curves go too: a curve left from an earlier beam must never be read as this one's.
    for (const std::string& name : rundal::SolverWorkFiles())
        DeleteFile(ResolveInFolder(folder, name));
}

bool SolverResultsPresent(const std::string& folder, Axis axis) {
    const int a = static_cast<int>(axis);
    for (const std::string& name : {rundal::SupportForceFileName(a), rundal::MomentCurveFileName(a),
                                    rundal::DeflectionCurveFileName(a)})
        if (!FileExists(ResolveInFolder(folder, name))) return false;
    return true;
}

} // namespace kovalt::zwilar
