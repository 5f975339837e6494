// The value cells of the results window that report pages 6 and 7 hand over, in their order.
#pragma once

#include <array>

namespace kovalt::zwilar {

/// Page 6 (support forces and moments): read-out 14, 13, 12, the support forces of A..D of both
/// axes, the largest moment of the x axis and its position, then of the y axis.
inline constexpr std::array<int, 15> kPage6Cells{14, 13, 12, 0, 1, 3, 4, 6, 7, 9, 10, 17, 16, 18, 19};

/// Page 7 (deflections): read-out 14, 13, 15, 12, then fy, fx and fr where fr is largest, and
/// that position.
inline constexpr std::array<int, 8> kPage7Cells{14, 13, 15, 12, 25, 26, 27, 24};

} // namespace kovalt::zwilar
