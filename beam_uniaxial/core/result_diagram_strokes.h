// The fixed strokes of the result diagrams: the frame and the axis labels drawn as strokes. Each
// table entry is a chain of points, drawn as a stroke from each point to the next.
#pragma once

#include <span>
#include <vector>

namespace kovalt::zazidid::diagram {

struct Point {
    double x, y;
};
using Chain = std::vector<Point>;

/// Value axis with its bars and arrow heads, the distance axis's tick, arrow head and letter x,
/// the zero line.
std::span<const Chain> FrameChains();

enum class Quantity { Shear, Moment, Deflection };

/// "-Fq", "-Mb", "-f" at the upper end of the value axis and "+Fq", "+Mb", "+f" at its lower end.
std::span<const Chain> AxisLabelChains(Quantity quantity);

} // namespace kovalt::zazidid::diagram
