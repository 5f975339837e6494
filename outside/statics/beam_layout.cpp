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

/// What one pass over the (many) point loads finds: whether all are finite and all with a force
/// stand on the beam, and the sum of their magnitudes in their order; the places of those with a
/// force go to places, in their order.
struct PointLoadScan {
    bool finite = true;
    bool onBeam = true;
    double magnitudes = 0;
};

PointLoadScan scanPointLoads(const BeamModel& beam, SortedPlaces& places) {
    const double L = beam.length;
    // Room for the places of the ends, the bearings and the edges of the line loads too.
    places.clear(beam.pointLoads.size() + 2 + beam.supports.size() + 2 * beam.lineLoads.size());
    bool inside = true; // every load from 0 to L, whatever its force
    double magnitudes = 0;
    BreakPlace* const room = places.room();
    size_t count = 0;
    // Without a branch that depends on a load: the place is written and kept only with a force.
    for (const PointLoad& p : beam.pointLoads) {
        inside &= (p.position >= 0) & (p.position <= L);
        magnitudes += std::fabs(p.force);
        room[count] = {L - p.position, p.force};
        count += p.force != 0;
    }
    places.added(count);
    PointLoadScan scan{true, true, magnitudes};
    // A position from 0 to L is finite (or L is not, which refuses the beam as well), and a finite sum
    // of magnitudes has finite terms: the loads pass both checks. Only otherwise (a refusal, a load
    // without force off the beam, a sum beyond the range of doubles) is each load looked at again.
    if (!inside || !std::isfinite(magnitudes))
        for (const PointLoad& p : beam.pointLoads) {
            scan.finite &= std::isfinite(p.force) && std::isfinite(p.position);
            scan.onBeam &= p.force == 0 || (p.position >= 0 && p.position <= L);
        }
    return scan;
}

bool allFinite(const BeamModel& beam) {
    auto finite = [](double v) { return std::isfinite(v); };
    bool ok = finite(beam.length) && finite(beam.stiffness) &&
              std::all_of(beam.supports.begin(), beam.supports.end(), finite);
    for (const auto& l : beam.lineLoads)
        ok = ok && finite(l.q1) && finite(l.q2) && finite(l.length) && finite(l.position) &&
             finite(l.position + l.length);
    return ok;
}

bool allOnBeam(const BeamModel& beam) {
    auto on = [&](double d) { return d >= 0 && d <= beam.length; };
    bool ok = std::all_of(beam.supports.begin(), beam.supports.end(), on);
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

/// Groups the supports into bearings; supports on a clamped end join the clamp. The bearings of the
/// beam before are written over, keeping the buffers of their supports.
void groupSupports(const BeamModel& beam, BeamLayout& layout) {
    const double L = beam.length, tol = kCoincidentSupportShare * L;
    std::vector<size_t>& order = layout.supportOrder;
    order.resize(beam.supports.size());
    std::iota(order.begin(), order.end(), size_t{0});
    auto sOf = [&](size_t i) { return L - beam.supports[i]; };
    // Both stable: by insertion, without taking memory, for the few supports of most beams.
    if (order.size() <= 16) {
        for (size_t i = 1; i < order.size(); ++i)
            for (size_t j = i; j > 0 && sOf(order[j]) < sOf(order[j - 1]); --j)
                std::swap(order[j], order[j - 1]);
    } else {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sOf(a) < sOf(b); });
    }
    std::vector<Bearing>& bearings = layout.bearings;
    size_t count = 0;
    for (size_t i : order) {
        const double s = sOf(i);
        if ((beam.leftClamped && s <= tol) || (beam.rightClamped && s >= L - tol)) {
            layout.clampedSupports.push_back(i);
        } else if (count > 0 && s - bearings[count - 1].s <= tol) {
            bearings[count - 1].supports.push_back(i);
        } else {
            if (count == bearings.size()) bearings.emplace_back();
            Bearing& bearing = bearings[count++];
            bearing.s = s;
            bearing.breakIndex = 0;
            bearing.supports.assign(1, i);
        }
    }
    bearings.resize(count);
}

size_t breakAt(const BeamLayout& layout, double s) {
    return static_cast<size_t>(std::lower_bound(layout.breaks.begin(), layout.breaks.end(), s) -
                               layout.breaks.begin());
}

/// The break points, each place once, and the jump of the point loads at each: the loads standing
/// on one place are subtracted in their order (the other places subtract 0, which changes nothing).
/// places holds the point loads' places already.
void collectBreaks(const BeamModel& beam, const std::vector<Trapezoid>& loads, BeamLayout& layout) {
    SortedPlaces& places = layout.places;
    places.add(0.0, 0.0);
    places.add(beam.length, 0.0);
    for (const auto& bearing : layout.bearings)
        places.add(bearing.s, 0.0);
    for (const auto& t : loads) {
        places.add(t.sLow, 0.0);
        places.add(t.sHigh, 0.0);
    }
    const size_t n = places.size(); // 2 at least: the ends
    // Kept from the beam before, so mostly without filling them first.
    layout.breaks.resize(n);
    layout.loadJump.resize(n);
    double* const breaks = layout.breaks.data();
    double* const loadJump = layout.loadJump.data();
    size_t count = 0;
    double last = -1, jump = 0; // no place is below 0
    places.sortInto([&](const BreakPlace& place) {
        if (place.s == last) {
            jump -= place.force;
            loadJump[count - 1] = jump;
        } else {
            breaks[count] = last = place.s;
            jump = 0.0 - place.force;
            loadJump[count++] = jump;
        }
    });
    layout.breaks.resize(count);
    layout.loadJump.resize(count);
    for (auto& bearing : layout.bearings)
        bearing.breakIndex = breakAt(layout, bearing.s);
}

/// The line loads on the segments; loadScale holds the point loads' part already.
void applyLoads(const std::vector<Trapezoid>& loads, BeamLayout& layout) {
    const size_t segments = layout.breaks.size() - 1;
    layout.withoutLineLoads = loads.empty();
    if (layout.withoutLineLoads) {
        // Without line loads every segment's q and g are +0; nothing reads them (see the header).
        layout.q.clear();
        layout.g.clear();
        return;
    }
    layout.q.assign(segments, 0.0);
    layout.g.assign(segments, 0.0);
    for (const auto& t : loads) {
        const double span = t.sHigh - t.sLow, slope = (t.qHigh - t.qLow) / span;
        layout.loadScale += 0.5 * (std::fabs(t.qLow) + std::fabs(t.qHigh)) * span;
        for (size_t k = breakAt(layout, t.sLow); k < segments && layout.breaks[k] < t.sHigh; ++k) {
            layout.q[k] += t.qLow + (t.qHigh - t.qLow) * ((layout.breaks[k] - t.sLow) / span);
            layout.g[k] += slope;
        }
    }
}

Refusal checkValues(const BeamModel& beam, const PointLoadScan& points) {
    if (!points.finite || !allFinite(beam)) return Refusal::NotFinite;
    if (!(beam.length > 0)) return Refusal::BadLength;
    if (beam.stiffness < 0) return Refusal::NegativeStiffness;
    if (!points.onBeam || !allOnBeam(beam)) return Refusal::OutsideBeam;
    return Refusal::None;
}

/// BuildLayout but for the break points, the jumps and the line loads of a refused beam.
Refusal prepare(const BeamModel& beam, BeamLayout& layout) {
    layout.length = layout.loadScale = 0;
    layout.leftClamped = layout.rightClamped = layout.withoutLineLoads = false;
    layout.clampedSupports.clear();
    const PointLoadScan points = scanPointLoads(beam, layout.places);
    if (const Refusal refusal = checkValues(beam, points); refusal != Refusal::None) {
        layout.bearings.clear();
        return refusal;
    }
    layout.length = beam.length;
    // In the order of the input, point loads first (|0| adds nothing).
    layout.loadScale = points.magnitudes;
    layout.leftClamped = beam.leftClamped;
    layout.rightClamped = beam.rightClamped;
    groupSupports(beam, layout);
    const int clamps = (beam.leftClamped ? 1 : 0) + (beam.rightClamped ? 1 : 0);
    if (clamps == 0 && layout.bearings.size() < 2) return Refusal::Mechanism;
    const auto loads = trapezoids(beam);
    collectBreaks(beam, loads, layout);
    applyLoads(loads, layout);
    return Refusal::None;
}

} // namespace

Refusal BuildLayout(const BeamModel& beam, BeamLayout& layout) {
    // Replaced whole, keeping the buffers of an earlier beam: those of the break points are only
    // cleared here for a refused beam, a solved one overwrites them.
    const Refusal refusal = prepare(beam, layout);
    if (refusal != Refusal::None)
        for (auto* values : {&layout.breaks, &layout.loadJump, &layout.q, &layout.g})
            values->clear();
    return refusal;
}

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

} // namespace kovalt::statics
