// The two thread tables of the thread case: metric ISO coarse threads and ISO trapezoidal threads,
// each row a 49-character text that ends in its code (100 × nominal diameter + pitch).
#pragma once

#include <array>
#include <string_view>

namespace kovalt::dorna {

inline constexpr int kIsoThreadRows = 18;
inline constexpr int kTrapezoidThreadRows = 28;
/// Every row is this many characters; the code stands right-aligned in characters 42..49.
inline constexpr int kThreadRowLength = 49;

const std::array<std::string_view, kIsoThreadRows>& IsoThreadTable();
const std::array<std::string_view, kTrapezoidThreadRows>& TrapezoidThreadTable();

} // namespace kovalt::dorna
