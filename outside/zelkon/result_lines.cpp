// Result lines of the uniaxial beam solver.
#include "result_lines.h"

#include "common/core/number_form.h"
#include "outside/rounding/rounding_rule.h"
#include "outside/zelkon/contract/serg_layout.h"

#include <algorithm>
#include <numeric>

namespace kovalt::zelkon {
namespace {

using statics::BeamSolution;
using statics::CurvePoint;

// Rounds with the same RoundDecimal that rounder uses, at 4 places, before formatting.
std::string number(double value) {
    return Str(RoundDecimal(value, kDigits));
}
// Example: 23437.5 N becomes 23.4375 before rounding and formatting.
std::string kilonewton(double newton) {
    return number(newton * kKilonewtonPerNewton);
}
std::string newtonMetre(double newtonMillimetre) {
    return number(newtonMillimetre * kNewtonMetrePerNewtonMillimetre);
}

// Kept in solver units; conversion happens only when the lines are written.
struct BearingRow {
    double moment; ///< [N·mm]
    double force;  ///< [N]
    double d;      ///< [mm]
};

/// Clamps and supports from the left end, as the sketch letters them.
std::vector<BearingRow> bearingRows(const ZelkonInput& input, const BeamSolution& s) {
    const auto& supports = input.beam.supports;
    std::vector<BearingRow> rows;
    if (input.beam.leftClamped) rows.push_back({s.leftClampMoment(), s.leftClampForce(), s.length()});
    // Indices are sorted rather than positions, so each support keeps its force
    // supportForces()[i]. Descending d runs from the left end, and stable_sort keeps input order
    // for equal positions. Example: supports {4500, 0, 9000} give order {2, 0, 1}, that is d =
    // 9000, 4500, 0.
    std::vector<size_t> order(supports.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return supports[a] > supports[b]; });
    // A simple support at a free end carries no moment: exactly 0, not the rounding noise of the
    // integration along the beam (which shows at large magnitudes).
    auto moment = [&](double d) {
        const bool freeEnd =
            (d <= 0 && !input.beam.rightClamped) || (d >= s.length() && !input.beam.leftClamped);
        return freeEnd ? 0.0 : s.moment(d);
    };
    for (size_t i : order)
        rows.push_back({moment(supports[i]), s.supportForces()[i], supports[i]});
    // Both clamps plus 10 supports give 12 rows, as many bearing rows as the file has.
    if (input.beam.rightClamped) rows.push_back({s.rightClampMoment(), s.rightClampForce(), 0.0});
    return rows;
}

void evalPointLines(const ZelkonInput& input, const BeamSolution& s, std::vector<std::string>& lines) {
    for (int k = 0; k < kEvalPoints; ++k) {
        const auto& dx = input.evalPoints[static_cast<size_t>(k)];
        // A missing dx, or one outside 0..L, leaves all five of its lines empty.
        if (!dx || *dx < 0 || *dx > s.length()) continue;
        const double d = *dx;
        lines[EvalShearLine(k)] = kilonewton(s.shear(d));
        lines[EvalShearPositionLine(k)] = number(d);
        lines[EvalMomentLine(k)] = newtonMetre(s.moment(d));
        // Without a deflection this line stays empty.
        if (s.hasDeflection()) lines[EvalDeflectionLine(k)] = number(s.deflection(d));
        // dx appears twice: beside the shear and beside the moment and deflection.
        lines[EvalPositionLine(k)] = number(d);
    }
}

void extremeLines(const statics::BeamExtremes& e, bool deflections, std::vector<std::string>& lines) {
    const auto& m = e.momentExtremes;
    // p counts from 1, as the line formulas do, so row p holds element p - 1. Rows past the list
    // or past 12 stay empty.
    for (int p = 1; p <= kExtremeRows && static_cast<size_t>(p) <= m.size(); ++p) {
        lines[ExtremeMomentLine(p)] = newtonMetre(m[p - 1].value);
        lines[ExtremeMomentPositionLine(p)] = number(m[p - 1].position);
    }
    // Without a deflection, the deflection extremes and fmax all stay empty lines.
    if (!deflections) return;
    const auto& f = e.deflectionExtremes;
    for (int p = 1; p <= kExtremeRows && static_cast<size_t>(p) <= f.size(); ++p) {
        lines[ExtremeDeflectionLine(p)] = number(f[p - 1].value);
        lines[ExtremeDeflectionPositionLine(p)] = number(f[p - 1].position);
    }
    lines[kLargestDeflectionLine] = number(e.largestDeflection.value);
    lines[kLargestDeflectionPositionLine] = number(e.largestDeflection.position);
}

} // namespace

std::vector<std::string> ResultLines(const ZelkonInput& input, const BeamSolution& solution,
                                     const statics::BeamExtremes& extremes) {
    // Every line starts empty, and any line not set below is written as an empty line.
    std::vector<std::string> lines(kResultLines);
    evalPointLines(input, solution, lines);
    lines[kLargestShearLine] = kilonewton(extremes.largestShear.value);
    lines[kLargestShearPositionLine] = number(extremes.largestShear.position);
    const auto bearings = bearingRows(input, solution);
    // Bearing rows beyond the list stay empty.
    for (int r = 0; r < kBearingRows && static_cast<size_t>(r) < bearings.size(); ++r) {
        lines[BearingMomentLine(r)] = newtonMetre(bearings[r].moment);
        lines[BearingForceLine(r)] = kilonewton(bearings[r].force);
        lines[BearingPositionLine(r)] = number(bearings[r].d);
    }
    extremeLines(extremes, solution.hasDeflection(), lines);
    lines[kLargestMomentLine] = newtonMetre(extremes.largestMoment.value);
    lines[kLargestMomentPositionLine] = number(extremes.largestMoment.position);
    return lines;
}

} // namespace kovalt::zelkon
