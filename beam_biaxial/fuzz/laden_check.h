// What zwilar's fuzz targets check while the input file is loaded as "Laden" takes it: a refused
// file leaves the fields as they were; a loaded one holds only empty fields and numbers, and is
// tidied and checked with a message for every notice, its model and sketches hold finite numbers, and the
// tidied fields saved again read back the same.
#pragma once

#include "beam_biaxial/core/model.h"

#include <cstdint>
#include <string>

namespace kovalt::zwilar::fuzz {

/// The fields, the model of the last check and its status after "Laden".
struct LoadedInput {
    InputFields fields;
    Model model;
    int16_t status = 0; ///< 1 when a check refused the input
};

/// Loads the input file at path as "Laden" does (read, supports tidied, both sketches drawn, each
/// after the input check) and checks it; false when the file is refused. Writes a file of its own
/// beside path to save the fields again.
bool LoadAndCheckInputFile(const std::string& path, LoadedInput& loaded);

/// Runs the input check as the main window does and checks the model it filled.
void CheckInput(LoadedInput& loaded);

} // namespace kovalt::zwilar::fuzz
