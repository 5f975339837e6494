// The pick of a thread row: its code gives the pitch P, the pitch diameter d2 and the bearing
// depth H1 that the thread case takes into its rows.
#pragma once

#include "contact_solver.h"

#include <optional>
#include <string>
#include <string_view>

namespace kovalt::dorna {

enum class ThreadKind {
    Iso,       ///< metric ISO coarse thread: d2 = d - 0.6495 P, H1 = 0.5413 P
    Trapezoid, ///< ISO trapezoidal thread: d2 = d - 0.5 P, H1 = 0.5 P
};

/// The values of a picked row, single precision as the lists have always kept them [mm].
struct ThreadValues {
    float d = 0, P = 0, d2 = 0, H1 = 0;
};

/// The code of a list row: its characters 42..49 without blanks, read as a number (0 when the
/// row is shorter or holds no number there).
double ThreadCode(std::string_view row);

/// d, P (2 places), d2 (3 places) and H1 (4 places) of a code; nothing when the code is 0 or
/// when rounding failed (the rounding has told the user).
std::optional<ThreadValues> ThreadValuesOfCode(double code, ThreadKind kind, const Rounding& round);

/// The rows of the thread case after a pick of the list row: P into feld(4), d2 into feld(2) and
/// H1 into feld(1), in the single-precision number form; the other rows as they were. Rows
/// unchanged when the code is not greater than 0 or the rounding failed.
ContactRows PickThreadRow(std::string_view row, ThreadKind kind, const ContactRows& rows,
                          const Rounding& round);

} // namespace kovalt::dorna
