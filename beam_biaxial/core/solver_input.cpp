// The load file of one axis and the clean-up before a calculation.
#include "solver_input.h"

#include "common/core/files.h"
#include "common/core/number_form.h"

namespace kovalt::zwilar {
namespace {

std::string resultFile(const char* stem, Axis axis) {
    return stem + std::to_string(static_cast<int>(axis)) + ".tmp";
}

} // namespace

std::vector<std::string> SolverInputLines(const Model& model, Axis axis) {
    const ConstAxisOf ax = AxisData(model, axis);
    std::vector<std::string> lines{axis == Axis::X ? "0" : "1", Str(model.ElasticModulus),
                                   Str(model.BeamLength), Str(ax.MomentOfInertia)};
    lines.reserve(kSolverLoadFileLines);
    for (size_t i = 0; i < kLoadListSlots; ++i) {
        lines.push_back(Str(ax.LoadListForce[i]));
        lines.push_back(Str(ax.LoadListDist[i]));
    }
    for (int i = 0; i < kSupportSlots; ++i) {
        lines.push_back(Str(ax.SupportDist[i]));
        lines.push_back(Str(ax.SupportUsed[i]));
    }
    return lines;
}

void WriteSolverInput(const Model& model, Axis axis, const std::string& folder, int16_t& errorFlag) {
    if (!WriteTextLinesAtomic(ResolveInFolder(folder, kSolverLoadFile), SolverInputLines(model, axis)))
        errorFlag = 1;
}

void DeleteSolverFiles(const std::string& folder) {
    // The moment curves go too: a curve left from an earlier beam must never be read as this one's.
    for (const char* name :
         {"biege0.tmp", "biege1.tmp", "lager0.tmp", "lager1.tmp", "r.tmp", "mb0.tmp", "mb1.tmp"})
        DeleteFile(ResolveInFolder(folder, name));
}

bool SolverResultsPresent(const std::string& folder, Axis axis) {
    for (const char* stem : {"lager", "mb", "biege"})
        if (!FileExists(ResolveInFolder(folder, resultFile(stem, axis)))) return false;
    return true;
}

} // namespace kovalt::zwilar
