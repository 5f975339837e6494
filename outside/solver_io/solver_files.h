// Writing the result files of the beam solvers (librundal and libzelkon): all of them or none, so
// that a caller never reads a partial result.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kovalt::solver {

struct OutputFile {
    std::string name;               ///< file name in the current folder
    std::span<const uint8_t> bytes; ///< held by the caller until the file is written
};

/// The lines as a text file of the suite: each ended by CR LF.
std::vector<uint8_t> TextFileBytes(const std::vector<std::string>& lines);

/// Deletes the named files of the current folder, names matched ignoring case (the folder is
/// listed once for all of them).
void DeleteOutputs(const std::vector<std::string>& names);

/// Writes every file into the current folder, or none of them: each goes into a temporary file
/// first, and only when all are written are they renamed over their names (an existing file whose
/// name matches ignoring case is replaced). False when anything failed; nothing is left then.
/// The files are the solver's scratch files, read and deleted by the caller within one action:
/// they are not forced to the disk.
bool WriteAllOrNone(const std::vector<OutputFile>& files);

/// The result of CALCS for a calculation: 0 when it wrote its files, 1 when it did not, also when
/// it threw (nothing may cross the C boundary of the library).
int16_t CalcsStatus(const std::function<bool()>& calculate) noexcept;

} // namespace kovalt::solver
