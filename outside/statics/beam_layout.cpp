// Preparing a beam for the solver: checks, bearings, break points and segment loads.
#include "beam_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kovalt::statics {
namespace {

/// A line load between sLow < sHigh (from the left end) with its intensities there.
struct Trapezoid {
    double sLow, sHigh, qLow, qHigh;
};

bool allFinite(const BeamModel& beam) {
    auto finite = [](double v) { return std::isfinite(v); };
    bool ok = finite(beam.length) && finite(beam.stiffness) &&
              std::all_of(beam.supports.begin(), beam.supports.end(), finite);
    for (const auto& p : beam.pointLoads)
        ok = ok && finite(p.force) && finite(p.position);
    for (const auto& l : beam.lineLoads)
        ok = ok && finite(l.q1) && finite(l.q2) && finite(l.length) && finite(l.position) &&
             finite(l.position + l.length);
    return ok;
}

bool allOnBeam(const BeamModel& beam) {
    auto on = [&](double d) { return d >= 0 && d <= beam.length; };
    bool ok = std::all_of(beam.supports.begin(), beam.supports.end(), on);
    for (const auto& p : beam.pointLoads)
        ok = ok && (p.force == 0 || on(p.position));
    for (const auto& l : beam.lineLoads)
        ok = ok && ((l.q1 == 0 && l.q2 == 0) || (on(l.position) && on(l.position + l.length)));
    return ok;
}

std::vector<Trapezoid> trapezoids(const BeamModel& beam) {
    std::vector<Trapezoid> out;
    const double L = beam.length;
    for (const auto& l : beam.lineLoads) {
        if ((l.q1 == 0 && l.q2 == 0) || l.length == 0) continue;
        const double sAtQ1 = L - l.position, sAtQ2 = L - (l.position + l.length);
        if (sAtQ1 == sAtQ2) continue; // shorter than the spacing of doubles: no load
        if (sAtQ2 < sAtQ1)
            out.push_back({sAtQ2, sAtQ1, l.q2, l.q1});
        else
            out.push_back({sAtQ1, sAtQ2, l.q1, l.q2});
    }
    return out;
}

/// Groups the supports into bearings; supports on a clamped end join the clamp.
void groupSupports(const BeamModel& beam, BeamLayout& layout) {
    const double L = beam.length, tol = kCoincidentSupportShare * L;
    std::vector<size_t> order(beam.supports.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto sOf = [&](size_t i) { return L - beam.supports[i]; };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sOf(a) < sOf(b); });
    for (size_t i : order) {
        const double s = sOf(i);
        if ((beam.leftClamped && s <= tol) || (beam.rightClamped && s >= L - tol)) {
            layout.clampedSupports.push_back(i);
        } else if (!layout.bearings.empty() && s - layout.bearings.back().s <= tol) {
            layout.bearings.back().supports.push_back(i);
        } else {
            layout.bearings.push_back({s, 0, {i}});
        }
    }
}

size_t breakAt(const BeamLayout& layout, double s) {
    return static_cast<size_t>(std::lower_bound(layout.breaks.begin(), layout.breaks.end(), s) -
                               layout.breaks.begin());
}

/// Sorts the places by s, places of equal s in the order they came: the runs they come in (the
/// slices of a line load lie in order) are merged, neighbour with neighbour, until one is left.
void sortStably(std::vector<BreakPlace>& places) {
    const auto before = [](const BreakPlace& a, const BreakPlace& b) { return a.s < b.s; };
    const auto at = [&places](size_t i) { return places.begin() + static_cast<std::ptrdiff_t>(i); };
    std::vector<size_t> ends; // of each run
    for (size_t i = 0; i < places.size();) {
        size_t j = i + 1;
        if (j < places.size() && before(places[j], places[j - 1])) {
            // Strictly descending (no two equal places in it): turned round, none passes another.
            while (j < places.size() && before(places[j], places[j - 1]))
                ++j;
            std::reverse(at(i), at(j));
        } else {
            while (j < places.size() && !before(places[j], places[j - 1]))
                ++j;
        }
        ends.push_back(j);
        i = j;
    }
    std::vector<BreakPlace> merged(places.size());
    while (ends.size() > 1) {
        size_t start = 0, kept = 0;
        for (size_t r = 0; r < ends.size(); r += 2) {
            const size_t middle = ends[r], end = r + 1 < ends.size() ? ends[r + 1] : middle;
            // Of equal places, merge takes those of the first run first.
            std::merge(at(start), at(middle), at(middle), at(end),
                       merged.begin() + static_cast<std::ptrdiff_t>(start), before);
            ends[kept++] = end;
            start = end;
        }
        ends.resize(kept);
        places.swap(merged);
    }
}

/// The break points, each place once, and the jump of the point loads at each: the loads standing
/// on one place are subtracted in the order of the input (the other places subtract +0, which
/// changes no value).
void collectBreaks(const BeamModel& beam, const std::vector<Trapezoid>& loads, BeamLayout& layout) {
    std::vector<BreakPlace>& places = layout.places;
    places.push_back({0.0, 0.0});
    places.push_back({beam.length, 0.0});
    for (const auto& bearing : layout.bearings)
        places.push_back({bearing.s, 0.0});
    for (const auto& p : beam.pointLoads)
        if (p.force != 0) places.push_back({beam.length - p.position, p.force});
    for (const auto& t : loads) {
        places.push_back({t.sLow, 0.0});
        places.push_back({t.sHigh, 0.0});
    }
    sortStably(places);
    for (const BreakPlace& place : places) {
        if (layout.breaks.empty() || place.s != layout.breaks.back()) {
            layout.breaks.push_back(place.s);
            layout.loadJump.push_back(0.0);
        }
        layout.loadJump.back() -= place.force;
    }
    for (auto& bearing : layout.bearings)
        bearing.breakIndex = breakAt(layout, bearing.s);
}

void applyLoads(const BeamModel& beam, const std::vector<Trapezoid>& loads, BeamLayout& layout) {
    const size_t segments = layout.breaks.size() - 1;
    layout.q.assign(segments, 0.0);
    layout.g.assign(segments, 0.0);
    double scale = 0; // in a variable of its own, not in memory from load to load
    for (const auto& p : beam.pointLoads)
        if (p.force != 0) scale += std::fabs(p.force);
    for (const auto& t : loads)
        scale += 0.5 * (std::fabs(t.qLow) + std::fabs(t.qHigh)) * (t.sHigh - t.sLow);
    layout.loadScale = scale;
    for (const auto& t : loads) {
        const double span = t.sHigh - t.sLow, slope = (t.qHigh - t.qLow) / span;
        for (size_t k = breakAt(layout, t.sLow); k < segments && layout.breaks[k] < t.sHigh; ++k) {
            layout.q[k] += t.qLow + (t.qHigh - t.qLow) * ((layout.breaks[k] - t.sLow) / span);
            layout.g[k] += slope;
        }
    }
}

/// Empties the layout, keeping the buffers of its vectors.
void clear(BeamLayout& layout) {
    layout.length = layout.loadScale = 0;
    layout.leftClamped = layout.rightClamped = false;
    for (auto* values : {&layout.breaks, &layout.loadJump, &layout.q, &layout.g})
        values->clear();
    layout.bearings.clear();
    layout.clampedSupports.clear();
    layout.places.clear();
}

} // namespace

const char* RefusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return "solved";
    case Refusal::NotFinite:
        return "a value is not finite";
    case Refusal::BadLength:
        return "the length is not positive";
    case Refusal::NegativeStiffness:
        return "E*I is negative";
    case Refusal::OutsideBeam:
        return "a support or load lies outside the beam";
    case Refusal::Mechanism:
        return "no clamp and fewer than two distinct supports";
    case Refusal::IllConditioned:
        return "the solution fails its own check, or rounding would change its shown digits";
    }
    return "unknown";
}

Refusal BuildLayout(const BeamModel& beam, BeamLayout& layout) {
    clear(layout);
    if (!allFinite(beam)) return Refusal::NotFinite;
    if (!(beam.length > 0)) return Refusal::BadLength;
    if (beam.stiffness < 0) return Refusal::NegativeStiffness;
    if (!allOnBeam(beam)) return Refusal::OutsideBeam;
    layout.length = beam.length;
    layout.leftClamped = beam.leftClamped;
    layout.rightClamped = beam.rightClamped;
    groupSupports(beam, layout);
    const int clamps = (beam.leftClamped ? 1 : 0) + (beam.rightClamped ? 1 : 0);
    if (clamps == 0 && layout.bearings.size() < 2) return Refusal::Mechanism;
    const auto loads = trapezoids(beam);
    collectBreaks(beam, loads, layout);
    applyLoads(beam, loads, layout);
    return Refusal::None;
}

} // namespace kovalt::statics
