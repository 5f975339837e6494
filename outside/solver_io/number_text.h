// The suite's number form (Str) for the many numbers of the solvers' scratch files, written
// straight into a buffer: the same bytes as Str, without its general path for the numbers whose
// shortest form already holds 15 significant digits or fewer.
#pragma once

#include <string>

namespace kovalt::solver {

/// The longest text AppendStr writes.
inline constexpr int kMaxNumberText = 32;

/// Appends Str(value) to out.
void AppendStr(std::string& out, double value);

} // namespace kovalt::solver
