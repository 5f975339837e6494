// Fuzz target of the beam data file as "Laden" takes it: decode, field texts, sketch, the checks of
// "Berechnen", and the file saved again. A refused file changes nothing; the sketch of a loaded one
// stays finite; the saved file reads back to the same fields (a support shown as "-1", the file's
// mark of an empty support, reads back empty).
#include "beam_uniaxial/core/beam_check.h"
#include "beam_uniaxial/core/beam_data_fields.h"
#include "beam_uniaxial/core/beam_sketch.h"
#include "beam_uniaxial/core/calculation_checks.h"
#include "common/core/number_form.h"
#include "common/testing/fuzz_require.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using kovalt::fuzz::Require;
using namespace kovalt;

void checkSketch(const std::vector<zazidid::SketchItem>& items) {
    for (const zazidid::SketchItem& item : items) {
        for (double value : {item.x1, item.y1, item.x2, item.y2})
            Require(std::isfinite(value));
    }
}

void checkSavedAgain(const zazidid::LoadedBeamInput& loaded) {
    zazidid::BeamModule module = loaded.module;
    zazidid::ReadBeamDataFields(loaded.texts.fi, module);
    const std::vector<uint8_t> saved =
        zelkon::EncodeBeamData(zazidid::MakeBeamDataRecord(loaded.texts, module));
    zelkon::BeamDataRecord record;
    Require(zelkon::DecodeBeamData(saved, record) == zelkon::BeamDataStatus::Ok);
    const zazidid::LoadedBeamInput again = zazidid::TakeBeamDataRecord(record);
    // The file marks an empty support with -1: a support shown as "-1" is saved as none.
    auto supports = loaded.texts.supports;
    for (std::string& text : supports)
        if (!text.empty() && Val(text) == zelkon::kEmptySupport) text.clear();
    Require(again.texts.fi == loaded.texts.fi && again.texts.supports == supports);
    Require(again.texts.lineLoads == loaded.texts.lineLoads &&
            again.texts.pointLoads == loaded.texts.pointLoads);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const zelkon::BeamDataRecord untouched;
    zelkon::BeamDataRecord record;
    if (zelkon::DecodeBeamData(bytes, record) != zelkon::BeamDataStatus::Ok) {
        Require(zelkon::EncodeBeamData(record) == zelkon::EncodeBeamData(untouched));
        return 0;
    }
    const zazidid::LoadedBeamInput loaded = zazidid::TakeBeamDataRecord(record);
    zazidid::BeamModule module = loaded.module;
    zazidid::ReadBeamDataFields(loaded.texts.fi, module);
    checkSketch(zazidid::BeamSketch(module, loaded.texts));
    (void)zazidid::CheckBeamFields(module);
    (void)zazidid::ValidateLoadPositions(loaded.texts, module.BeamLength);
    (void)zazidid::LoadMessage(loaded.texts);
    (void)zazidid::BearingMessage(module, loaded.texts);
    checkSavedAgain(loaded);
    return 0;
}
