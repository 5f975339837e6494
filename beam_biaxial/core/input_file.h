// The input file of zwilar (".BIAX"): the texts of the 60 fields, one a line in index order,
// each ended by CR LF; no header, version or count.
#pragma once

#include "model.h"

#include <cstddef>
#include <string>

namespace kovalt::zwilar {

inline constexpr const char* kInputFileExtension = ".BIAX";

/// The largest file read as an input file [bytes]. zwilar writes 60 lines of at most 32767
/// characters each (the most a text box holds) with CR LF, under 2 MB; a larger file is none of its
/// input files (a picture or a film picked by mistake) and is refused without being read.
inline constexpr size_t kMaxInputFileBytes = 4 * 1024 * 1024;

/// The first 60 lines of the file (later lines are ignored); false, and fields untouched, when it
/// cannot be read, is not a regular file, is larger than kMaxInputFileBytes, holds fewer than 60
/// lines, or when any of its lines is neither empty nor a number (IsNumberText).
bool ReadInputFieldFile(const std::string& path, InputFields& fields);

/// Writes the 60 texts whole, replacing an earlier file; false when that failed.
bool WriteInputFieldFile(const std::string& path, const InputFields& fields);

} // namespace kovalt::zwilar
