// The load file of one axis and the clean-up before a calculation.
#include "solver_input.h"

#include "outside/rundal/contract/axis_result_files.h"

#include "beam_common/core/beam_extent.h"
#include "common/core/files.h"

#include <cmath>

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

bool SolverInputFinite(const Model& model, Axis axis) {
    const rundal::SolverLoadFile file = SolverInput(model, axis);
    bool finite = std::isfinite(file.elasticModulus) && std::isfinite(file.length) &&
                  std::isfinite(file.momentOfInertia);
    for (const rundal::LoadSlot& slot : file.loads)
        finite = finite && std::isfinite(slot.force) && std::isfinite(slot.position);
    for (const rundal::SupportSlot& slot : file.supports)
        finite = finite && std::isfinite(slot.position);
    return finite;
}

void WriteSolverInput(const Model& model, Axis axis, const std::string& folder, int16_t& errorFlag) {
    // The contract's writer: a scratch file, read by the solver within this calculation.
    if (!rundal::WriteSolverLoadFile(ResolveInFolder(folder, rundal::kSolverLoadFile),
                                     SolverInput(model, axis)))
        errorFlag = 1;
}

void DeleteSolverFiles(const std::string& folder) {
    // The moment curves go too: a curve left from an earlier beam must never be read as this one's.
    DeleteEverySpelling(folder, rundal::SolverWorkFiles());
}

bool SolverResultsPresent(const std::string& folder, Axis axis) {
    const int a = static_cast<int>(axis);
    for (const std::string& name : {rundal::SupportForceFileName(a), rundal::MomentCurveFileName(a),
                                    rundal::DeflectionCurveFileName(a)})
        if (!FileExists(ResolveInFolder(folder, name))) return false;
    return true;
}

} // namespace kovalt::zwilar
