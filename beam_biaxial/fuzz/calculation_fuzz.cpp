// Fuzz target of "Berechnen" behind the windows: any bytes as the input file, loaded as "Laden"
// does, then the road of "Berechnen": the input checked again, the loads cut, each loaded axis
// through librundal's CALCS on the "r.tmp" that zwilar writes, and the results window's reading,
// pictures and read-outs. A refused axis leaves no result file; the curves of a beam that the
// solver took stay inside their pictures.
#include "laden_check.h"
#include "results_check.h"

#include "beam_biaxial/core/input_check.h"
#include "beam_biaxial/core/load_cutting.h"
#include "beam_biaxial/core/solver_input.h"
#include "common/core/files.h"
#include "common/testing/fuzz_require.h"
#include "common/testing/temp_folder.h"
#include "outside/rundal/contract/axis_result_files.h"
#include "outside/rundal/rundal_calcs.h"

#include <cstdint>
#include <vector>

namespace {

using namespace kovalt;
using namespace kovalt::zwilar;
using kovalt::fuzz::Require;
namespace checks = kovalt::zwilar::fuzz;

int filledSupports(const InputFields& fields, Axis axis) {
    int n = 0;
    for (int i = 0; i < kSupportSlots; ++i)
        n += fields[SupportField(axis, i)].empty() ? 0 : 1;
    return n;
}

/// The checks of "Berechnen" before the loads are cut: supports tidied, both sketches' checks and
/// the last one; false when one refused.
bool checkedForCalculation(checks::LoadedInput& loaded) {
    NormalizeSupportFields(loaded.fields, [](const Notice&) {});
    for (int pass = 0; pass < 3 && loaded.status == 0; ++pass)
        checks::CheckInput(loaded);
    return loaded.status == 0;
}

/// One axis through the solver; false when it refused the beam (then no result file stays). The
/// load file zwilar writes always reads as its lines: the solver refuses its beam, never the file.
/// A load file with a number that is not finite is refused before it is written, as the road does.
bool solved(const TempFolder& folder, const Model& model, Axis axis) {
    if (!SolverInputFinite(model, axis)) return false;
    int16_t error = 0;
    WriteSolverInput(model, axis, folder.path(), error);
    Require(error == 0);
    bool refused = false;
    if (rundal::CalculateBiaxialAxis(&refused)) {
        Require(SolverResultsPresent(folder.path(), axis));
        return true;
    }
    Require(refused);
    const int a = static_cast<int>(axis);
    for (const std::string& name : {rundal::SupportForceFileName(a), rundal::MomentCurveFileName(a),
                                    rundal::DeflectionCurveFileName(a)})
        Require(!FileExists(folder.file(name)));
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const TempFolder folder; // also the current folder, where the solver works
    DeleteSolverFiles(folder.path());
    const std::string path = folder.file("Eingabe.BIAX");
    Require(WriteBytesAtomic(path, std::vector<uint8_t>(data, data + size)));
    checks::LoadedInput loaded;
    if (!checks::LoadAndCheckInputFile(path, loaded) || loaded.status != 0) return 0;
    if (!checkedForCalculation(loaded)) return 0;
    Model& model = loaded.model;
    int16_t count = 0;
    DiscretizeLoadsX(model, count);
    DiscretizeLoadsY(model, count);
    const bool loadedX = LoadListMagnitude(model, Axis::X) != 0;
    const bool loadedY = LoadListMagnitude(model, Axis::Y) != 0;
    if (!loadedX && !loadedY) return 0;
    if ((loadedX && filledSupports(loaded.fields, Axis::X) < 2) ||
        (loadedY && filledSupports(loaded.fields, Axis::Y) < 2))
        return 0;
    DeleteSolverFiles(folder.path());
    if ((loadedX && !solved(folder, model, Axis::X)) || (loadedY && !solved(folder, model, Axis::Y)))
        return 0;
    const ResultAxes axes{{loadedX, model.ElasticModulus * model.MomentOfInertiaX != 0},
                          {loadedY, model.ElasticModulus * model.MomentOfInertiaY != 0}};
    (void)checks::ReadAndCheckResults(folder.path(), axes, model.BeamLength, true);
    return 0;
}
