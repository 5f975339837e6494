// The sketch of the force decomposition in pixels of its 216 × 105 picture: the fixed axes with
// their labels, the example figure of a force with its components and angle, and the computed
// force with its projections onto the axes. Colours are numbers of the 16-colour palette.
#pragma once

#include <array>
#include <vector>

namespace kovalt::beam {

struct SketchSegment {
    double x1, y1, x2, y2; ///< [pixels], y growing downward
    int colour;
    bool operator==(const SketchSegment&) const = default;
};

struct SketchArc {
    double x, y, radius; ///< centre and radius [pixels]
    double start, end;   ///< [radians], counter-clockwise on the screen from three o'clock
    int colour;
};

/// Where the axes cross; the computed force has its head one pixel right of it.
inline constexpr double kAxesX = 106, kAxesY = 54;
inline constexpr double kForceHeadX = 107, kForceHeadY = 54;

/// The axes with their arrow heads and labels (36 segments), then, unless the computed force is
/// being drawn, the example figure (36 more segments; its angle arc is ExampleAngleArc).
std::vector<SketchSegment> DecompositionSketchSegments(bool drawingComputedForce);

/// The arc of the angle α in the example figure.
SketchArc ExampleAngleArc();

/// Direction of the vector from (xa, ya) to (xb, yb) on the screen (y downward), counter-clockwise
/// from the positive x direction [radians, 0..2π]; 0 for two equal points.
double LineAngle(double xa, double ya, double xb, double yb, double pi);

/// An arrow with its head at (x1, y1) and its tail at (x2, y2), in colour 14: the shaft, the base of
/// the head and its two sides. The head is an eighth of the arrow long and 0.8 of that wide.
std::array<SketchSegment, 4> ArrowSegments(double x1, double y1, double x2, double y2, double pi);

/// The projections of the computed force onto both axes (colour 7), then the force itself with its
/// head at (107, 54), scaled so that its larger component is 40 pixels long; nothing for a force of
/// zero.
std::vector<SketchSegment> ForceComponentSegments(double Fx, double Fy, double pi);

} // namespace kovalt::beam
