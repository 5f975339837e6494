// The input file of zwilar (".BIAX"): the texts of the 60 fields, one a line in index order,
// each ended by CR LF; no header, version or count.
#pragma once

#include "model.h"

#include <string>

namespace kovalt::zwilar {

inline constexpr const char* kInputFileExtension = ".BIAX";

/// The first 60 lines of the file (later lines are ignored); false, and fields untouched, when it
/// cannot be read, is not a regular file, holds fewer than 60 lines, or when any of its lines is
/// neither empty nor a number (IsNumberText).
bool ReadInputFieldFile(const std::string& path, InputFields& fields);

/// Writes the 60 texts whole, replacing an earlier file; false when that failed.
bool WriteInputFieldFile(const std::string& path, const InputFields& fields);

} // namespace kovalt::zwilar
