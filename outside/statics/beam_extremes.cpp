// Extremes of the solved beam, found from the sign changes of the derivative of each curve: the
// shear for the moment, the slope for the deflection, both exact polynomials on each segment.
#include "beam_extremes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace kovalt::statics {
namespace {

/// A derivative below this share of its scale counts as 0 (rounding of the integration).
constexpr double kFlatShare = 1e-10;
/// Extremes below this share of the largest one are rounding noise (free ends, supports, clamps).
constexpr double kNegligibleShare = 1e-9;
/// Magnitudes that differ by less than this share count as equal.
constexpr double kEqualShare = 1e-12;

/// A stretch where the curve rises (+1), falls (-1) or stays (0); s from the left end.
struct Run {
    double from, to;
    int direction;
};

using DerivativeOf = std::function<Polynomial(const Segment&)>;

std::vector<Run> monotoneRuns(const std::vector<Segment>& segments, const DerivativeOf& derivativeOf,
                              double flat) {
    std::vector<Run> runs;
    for (const Segment& seg : segments) {
        const Polynomial p = derivativeOf(seg);
        std::vector<double> knots{0.0};
        for (double t : p.signChanges(seg.length))
            knots.push_back(t);
        knots.push_back(seg.length);
        for (size_t i = 1; i < knots.size(); ++i) {
            const double mid = p(0.5 * (knots[i - 1] + knots[i]));
            const int direction = std::fabs(mid) <= flat ? 0 : (mid > 0 ? 1 : -1);
            if (!runs.empty() && runs.back().direction == direction)
                runs.back().to = seg.start + knots[i];
            else
                runs.push_back({seg.start + knots[i - 1], seg.start + knots[i], direction});
        }
    }
    return runs;
}

/// Every place where the curve has a local extreme, ascending s; values not yet filtered.
std::vector<double> extremePlaces(const std::vector<Run>& runs) {
    std::vector<double> places;
    const size_t n = runs.size();
    for (size_t i = 0; i < n; ++i) {
        const Run& run = runs[i];
        if (run.direction == 0) {
            const bool turns = i == 0 || i + 1 == n || runs[i - 1].direction != runs[i + 1].direction;
            if (turns) places.push_back(0.5 * (run.from + run.to));
            continue;
        }
        if (i == 0) places.push_back(run.from);
        if (i + 1 < n && runs[i + 1].direction == -run.direction) places.push_back(run.to);
        if (i + 1 == n) places.push_back(run.to);
    }
    return places;
}

/// The value of the largest magnitude, the first on equal magnitudes.
CurvePoint largestOf(const std::vector<CurvePoint>& points, double length) {
    CurvePoint best{length, 0.0};
    for (const CurvePoint& p : points)
        if (std::fabs(p.value) > std::fabs(best.value) * (1 + kEqualShare)) best = p;
    return best;
}

struct CurveExtremes {
    CurvePoint largest;
    std::vector<CurvePoint> local;
};

CurveExtremes curveExtremes(const BeamSolution& solution, const DerivativeOf& derivativeOf, double flat,
                            const std::function<double(double)>& valueAtS) {
    const double L = solution.length();
    std::vector<CurvePoint> all;
    for (double s : extremePlaces(monotoneRuns(solution.segments(), derivativeOf, flat)))
        all.push_back({L - s, valueAtS(s)});
    CurveExtremes out;
    out.largest = largestOf(all, L);
    const double negligible = kNegligibleShare * std::fabs(out.largest.value);
    for (const CurvePoint& p : all)
        if (std::fabs(p.value) > negligible) out.local.push_back(p);
    return out;
}

/// The shear on both sides of every break and at its interior extremes, ascending s.
CurvePoint largestShear(const BeamSolution& solution) {
    const double L = solution.length();
    const auto& segments = solution.segments();
    std::vector<CurvePoint> candidates;
    for (size_t k = 0; k < segments.size(); ++k) {
        const Segment& seg = segments[k];
        const Polynomial v = seg.shear();
        candidates.push_back({L - seg.start, v(0)});
        for (double t : v.derivative().signChanges(seg.length))
            candidates.push_back({L - (seg.start + t), v(t)});
        const double end = k + 1 < segments.size() ? segments[k + 1].start : L;
        candidates.push_back({L - end, v(seg.length)});
    }
    // At each break the side towards the left end comes first, so it wins on equal magnitudes.
    return largestOf(candidates, L);
}

} // namespace

BeamExtremes FindExtremes(const BeamSolution& solution) {
    BeamExtremes out;
    if (!solution.solved() || solution.segments().empty()) return out;
    const double L = solution.length(), scale = solution.forceScale();
    out.largestShear = largestShear(solution);
    const auto moments = curveExtremes(
        solution, [](const Segment& seg) { return seg.shear(); }, kFlatShare * scale,
        [&](double s) { return solution.stateAtS(s).m; });
    out.largestMoment = moments.largest;
    out.momentExtremes = moments.local;
    if (!solution.hasDeflection()) {
        out.largestDeflection = {L, 0.0};
        return out;
    }
    const double ei = solution.stiffness();
    const auto deflections = curveExtremes(
        solution, [](const Segment& seg) { return seg.slope(); }, kFlatShare * scale * L * L,
        [&](double s) { return solution.stateAtS(s).w / ei; });
    out.largestDeflection = deflections.largest;
    out.deflectionExtremes = deflections.local;
    return out;
}

std::vector<CurvePoint> StrongestPoints(const std::vector<CurvePoint>& points, size_t count) {
    if (points.size() <= count) return points;
    std::vector<size_t> order(points.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::fabs(points[a].value) > std::fabs(points[b].value);
    });
    order.resize(count);
    std::sort(order.begin(), order.end());
    std::vector<CurvePoint> out;
    for (size_t i : order)
        out.push_back(points[i]);
    return out;
}

} // namespace kovalt::statics
