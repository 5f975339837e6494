// What zwilar's fuzz targets check once the results window has read the solver's files: a refused
// reading leaves the files where they were; an accepted one deletes them, and shows finite texts,
// pictures drawn from finite coordinates and read-outs at the slider that are finite as well.
#pragma once

#include "beam_biaxial/core/biaxial_results.h"

#include <string>

namespace kovalt::zwilar::fuzz {

/// The rounding to 4 places that librundal's rounder applies for the results window.
Round4 RoundTo4();

/// Reads the solver's files in folder as the results window does, for a beam of length [mm], and
/// checks what it shows. With curvesInPictures (files that the solver wrote for that beam) the
/// curves must also stay inside their pictures. False when the reading refused the files.
bool ReadAndCheckResults(const std::string& folder, const ResultAxes& axes, double length,
                         bool curvesInPictures);

} // namespace kovalt::zwilar::fuzz
