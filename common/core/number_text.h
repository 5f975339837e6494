// Str's form written straight into a text, for files that carry thousands of numbers (the solver
// input): the same bytes as Str, without its temporary strings.
#pragma once

#include <string>

namespace kovalt {

/// Appends Str(value) to text, the same bytes. The shortest form of the value serves wherever it
/// has at most 15 significant digits (it is then the 15-digit rounding itself).
void AppendStr(std::string& text, double value);

} // namespace kovalt
