// Curve files of the result diagrams: points in the drawing units of the diagrams.
#include "curve_files.h"

#include "common/core/binary.h"
#include "outside/zelkon/contract/serg_layout.h"

#include <cmath>
#include <functional>

namespace kovalt::zelkon {
namespace {

using statics::BeamSolution;
using statics::CurvePoint;

// Each point is two 16-bit words, x then y.
void putPoint(std::vector<uint8_t>& out, double d, double value, double length, double largest) {
    PutInt16(out, CurveX(d, length));
    PutInt16(out, CurveY(value, largest));
}

/// count points evenly from the left end (d = L) to the right end (d = 0).
void putCurve(std::vector<uint8_t>& out, int count, double length, double largest,
              const std::function<double(double)>& valueAt) {
    for (int i = 0; i < count; ++i) {
        // d runs from L down to 0 in count - 1 equal steps, and the last point is pinned to d = 0.
        // With count 502 and L = 5000 each step is 5000/501 ≈ 9.98 mm.
        const double d = i + 1 == count ? 0.0 : length - length * i / (count - 1);
        putPoint(out, d, valueAt(d), length, largest);
    }
}

std::vector<uint8_t> numberedCurve(const BeamSolution& s, const CurvePoint& largest,
                                   const std::vector<CurvePoint>& points,
                                   const std::function<double(double)>& valueAt) {
    // The scale is the magnitude of the largest value, so that point reaches the full amplitude. A
    // scale of 0 puts every y on the zero line.
    const double L = s.length(), scale = std::fabs(largest.value);
    std::vector<uint8_t> out;
    // The count word must match the numbered points that follow it. Only the first 12 of the list
    // are written, giving 1007 + 2·count words.
    const size_t count = std::min(points.size(), static_cast<size_t>(kMaxNumberedPoints));
    PutInt16(out, static_cast<int16_t>(count));
    putCurve(out, kCurvePoints, L, scale, valueAt);
    putPoint(out, largest.position, largest.value, L, scale);
    for (size_t p = 0; p < count; ++p)
        putPoint(out, points[p].position, points[p].value, L, scale);
    return out;
}

} // namespace

// No count word here: 503 points, then the Fqmax point, 2016 bytes in all.
std::vector<uint8_t> ShearCurveFile(const BeamSolution& s, const statics::BeamExtremes& e) {
    const double L = s.length(), scale = std::fabs(e.largestShear.value);
    std::vector<uint8_t> out;
    putCurve(out, kShearCurvePoints, L, scale, [&](double d) { return s.shear(d); });
    putPoint(out, e.largestShear.position, e.largestShear.value, L, scale);
    return out;
}

std::vector<uint8_t> MomentCurveFile(const BeamSolution& s, const statics::BeamExtremes& e) {
    return numberedCurve(s, e.largestMoment, e.momentExtremes, [&](double d) { return s.moment(d); });
}

std::vector<uint8_t> DeflectionCurveFile(const BeamSolution& s, const statics::BeamExtremes& e) {
    return numberedCurve(s, e.largestDeflection, e.deflectionExtremes,
                         [&](double d) { return s.deflection(d); });
}

} // namespace kovalt::zelkon
