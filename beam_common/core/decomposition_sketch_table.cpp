// The fixed figure of the decomposition sketch, stroke by stroke.
#include "decomposition_sketch.h"

#include <cstddef>
#include <utility>

namespace kovalt::beam {
namespace {

using Point = std::pair<double, double>;

// One stroke: a line, or a chain drawn from point to point.
struct Stroke {
    int colour;
    std::vector<Point> points;
};

// The axes, their arrow heads and their labels +y, −y, −x, +x.
constexpr int kAxes = 11;
const Stroke kAxesStrokes[] = {
    {kAxes, {{13, 54}, {199, 54}}},
    {kAxes, {{13, 52}, {13, 56}}},
    {kAxes, {{7, 54}, {13, 52}}},
    {kAxes, {{7, 54}, {13, 56}}},
    {kAxes, {{199, 56}, {199, 52}}},
    {kAxes, {{205, 54}, {199, 52}}},
    {kAxes, {{205, 54}, {199, 56}}},
    {kAxes, {{108, 11}, {104, 11}}},
    {kAxes, {{106, 5}, {108, 11}}},
    {kAxes, {{106, 5}, {104, 11}}},
    {kAxes, {{104, 95}, {108, 95}}},
    {kAxes, {{106, 101}, {108, 95}}},
    {kAxes, {{106, 101}, {104, 95}}},
    {kAxes, {{90, 8}, {90, 13}}},
    {kAxes, {{87, 10}, {93, 10}}},
    {kAxes, {{96, 9}, {96, 12}, {97, 13}, {101, 13}}},
    {kAxes, {{101, 9}, {101, 14}, {100, 15}, {96, 15}}},
    {kAxes, {{87, 94}, {93, 94}}},
    {kAxes, {{96, 93}, {96, 95}, {97, 96}, {101, 96}}},
    {kAxes, {{101, 93}, {101, 97}, {100, 98}, {96, 98}}},
    {kAxes, {{15, 46}, {21, 46}}},
    {kAxes, {{24, 45}, {31, 49}}},
    {kAxes, {{31, 45}, {24, 49}}},
    {kAxes, {{183, 44}, {183, 48}}},
    {kAxes, {{180, 46}, {187, 46}}},
    {kAxes, {{189, 45}, {195, 49}}},
    {kAxes, {{195, 45}, {189, 49}}},
    {kAxes, {{106, 11}, {106, 95}}},
};

// The example: a force F with its head at the origin, its components Fx and Fy, the projection of
// its tail, the letters and the angle α.
constexpr int kForce = 14, kComponent = 7, kLetter = 15;
const Stroke kExampleStrokes[] = {
    {kForce, {{113, 49}, {157, 26}}},
    {kForce, {{112, 47}, {114, 52}}},
    {kForce, {{106, 53}, {112, 47}}},
    {kForce, {{106, 53}, {114, 52}}},
    {kComponent, {{114, 26}, {157, 26}}},
    {kComponent, {{114, 23}, {114, 29}}},
    {kComponent, {{106, 26}, {114, 23}}},
    {kComponent, {{106, 26}, {114, 29}}},
    {kComponent, {{106, 45}, {106, 26}}},
    {kComponent, {{103, 45}, {109, 45}}},
    {kComponent, {{106, 53}, {103, 45}}},
    {kComponent, {{106, 53}, {109, 45}}},
    {kComponent, {{157, 26}, {157, 54}}},
    {kLetter, {{120, 33}, {127, 33}}},
    {kLetter, {{120, 36}, {124, 36}}},
    {kLetter, {{120, 33}, {120, 40}}},
    {kComponent, {{128, 17}, {135, 17}}},
    {kComponent, {{128, 20}, {132, 20}}},
    {kComponent, {{128, 17}, {128, 24}}},
    {kComponent, {{137, 19}, {144, 24}}},
    {kComponent, {{144, 19}, {137, 24}}},
    {kComponent, {{87, 34}, {93, 34}}},
    {kComponent, {{87, 38}, {91, 38}}},
    {kComponent, {{87, 34}, {87, 41}}},
    {kComponent, {{96, 37}, {96, 39}, {97, 40}, {101, 40}}},
    {kComponent, {{101, 37}, {101, 41}, {100, 42}, {96, 42}}},
    {kLetter, {{132, 51}, {127, 51}, {126, 50}, {127, 49}, {132, 49}, {136, 52}}},
    {kLetter, {{135, 44}, {132, 51}}},
};

template <std::size_t N>
void appendStrokes(const Stroke (&strokes)[N], std::vector<SketchSegment>& segments) {
    for (const Stroke& stroke : strokes) {
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            const Point& from = stroke.points[i - 1];
            const Point& to = stroke.points[i];
            segments.push_back({from.first, from.second, to.first, to.second, stroke.colour});
        }
    }
}

} // namespace

std::vector<SketchSegment> DecompositionSketchSegments(bool drawingComputedForce) {
    std::vector<SketchSegment> segments;
    appendStrokes(kAxesStrokes, segments);
    if (!drawingComputedForce) appendStrokes(kExampleStrokes, segments);
    return segments;
}

SketchArc ExampleAngleArc() {
    return {129, 47, 13, 5.69, 0.931, kComponent};
}

} // namespace kovalt::beam
