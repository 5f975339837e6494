// Decomposition sketch: the angle and arrow geometry and the computed force.
#include "decomposition_sketch.h"

#include <algorithm>
#include <cmath>

namespace kovalt::beam {

double LineAngle(double xa, double ya, double xb, double yb, double pi) {
    double angle = 0;
    if (xa - xb != 0) angle = std::atan((ya - yb) / (xa - xb));
    angle = std::fabs(angle);
    // The screen's y grows downward, so "up" is a smaller y.
    if (xb < xa && yb <= ya)
        angle = pi - angle;
    else if (xb < xa && yb > ya)
        angle = pi + angle;
    else if (xb > xa && yb > ya)
        angle = 2 * pi - angle;
    else if (xb == xa && yb < ya)
        angle = pi / 2;
    else if (xb == xa && yb > ya)
        angle = 1.5 * pi;
    return angle;
}

std::array<SketchSegment, 4> ArrowSegments(double x1, double y1, double x2, double y2, double pi) {
    constexpr int kArrowColour = 14;
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double head = length / 8, width = 0.8 * head, shaft = length - head;
    const double theta = LineAngle(x2, y2, x1, y1, pi);
    const double bx = x2 + shaft * std::cos(theta), by = y2 - shaft * std::sin(theta);
    const double thetaHead = LineAngle(bx, by, x1, y1, pi);
    // The arrow has always turned its corners by 1.57 rather than π/2.
    const double c1x = bx + width / 2 * std::cos(1.57 - thetaHead);
    const double c1y = by + width / 2 * std::sin(1.57 - thetaHead);
    const double c2x = bx + width / 2 * std::cos(-thetaHead - 1.57);
    const double c2y = by + width / 2 * std::sin(-thetaHead - 1.57);
    return {{{bx, by, x2, y2, kArrowColour},
             {c1x, c1y, c2x, c2y, kArrowColour},
             {x1, y1, c1x, c1y, kArrowColour},
             {x1, y1, c2x, c2y, kArrowColour}}};
}

std::vector<SketchSegment> ForceComponentSegments(double Fx, double Fy, double pi) {
    constexpr double kLength = 40; // of the larger component [pixels]
    constexpr int kProjectionColour = 7;
    const double sx = Fx != 0 ? std::fabs(kLength / Fx) : 0;
    const double sy = Fy != 0 ? std::fabs(kLength / Fy) : 0;
    double s = sx < sy ? sx : sy;
    if (s == 0 && Fx != 0) s = sx;
    if (s == 0 && Fy != 0) s = sy;
    const double tx = kForceHeadX + s * Fx, ty = kForceHeadY - s * Fy;
    // A component so small that its scale leaves the range of numbers draws nothing either.
    if (!(s > 0) || !std::isfinite(tx) || !std::isfinite(ty)) return {};
    // The projections go first, so that a force along an axis, which lies on its own projection,
    // still shows as the yellow arrow.
    std::vector<SketchSegment> segments{{tx, ty, tx, kForceHeadY + 1, kProjectionColour},
                                        {tx, ty, kForceHeadX, ty, kProjectionColour}};
    const auto arrow = ArrowSegments(kForceHeadX, kForceHeadY, tx, ty, pi);
    segments.insert(segments.end(), arrow.begin(), arrow.end());
    return segments;
}

} // namespace kovalt::beam
