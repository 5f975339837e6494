// The beam data file as seen from the input fields: what a save writes from the fields, and what a
// load puts back into them.
#pragma once

#include "beam_input.h"
#include "outside/zelkon/contract/beam_data_file.h"

#include <string>

namespace kovalt::zazidid {

/// The file record of the current input: the beam data from module (fresh from ReadBeamDataFields,
/// clamp flags as they stand), supports, line loads and point loads from the field texts as they
/// stand (an empty support is zelkon::kEmptySupport, an empty load field 0).
zelkon::BeamDataRecord MakeBeamDataRecord(const BeamInputTexts& texts, const BeamModule& module);

/// The record as the solver takes it: supports, point loads and line-load ends that the checks took
/// as on the beam though a hair beyond its end are pulled back onto the end.
zelkon::BeamDataRecord PlacedOnBeam(zelkon::BeamDataRecord record);

/// The input that a loaded file gives.
struct LoadedBeamInput {
    BeamInputTexts texts;
    BeamModule module;
};

/// Turns a checked record into field texts in the number form of the windows. Fields whose value is
/// 0 stay empty for L, I and E; a dx shows only when its given flag is exactly 1.0; load rows whose
/// force (or both intensities) read 0 come back empty. Files older than version 22.9 hold I in
/// units of 0.0001 cm^4.
LoadedBeamInput TakeBeamDataRecord(const zelkon::BeamDataRecord& record);

/// Reads and checks the whole file at path; only on zelkon::BeamDataStatus::Ok is input filled.
zelkon::BeamDataStatus LoadBeamInput(const std::string& path, LoadedBeamInput& input);

} // namespace kovalt::zazidid
