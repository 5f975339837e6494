// Validation against beam tables: simply supported beams, cantilevers and an overhanging beam.
// Sources: Roark's Formulas for Stress and Strain (Young, Budynas), 7th ed., Table 8.1 "Shear, moment,
// slope and deflection formulas for elastic straight beams"; AISC Steel Construction Manual,
// Table 3-23 "Shears, moments and deflections". x in the comments runs from the left end; d = L - x.
#include "textbook_case.h"

#include <cmath>

namespace kovalt::statics::testing {
namespace {

constexpr double L = 6000;             // [mm]
constexpr double EI = 210000 * 8356e4; // E 210000 N/mm^2, I 8356 cm^4 [N·mm^2]
constexpr double P = 10000;            // [N]
constexpr double q = 5;                // [N/mm]

BeamModel beam(std::vector<double> supports, bool leftClamped, bool rightClamped,
               std::vector<PointLoad> points, std::vector<LineLoad> lines = {}) {
    return {L, EI, leftClamped, rightClamped, std::move(supports), std::move(points), std::move(lines)};
}

TextbookCase centralPoint() {
    return TextbookCase{
        // deflection at x = L/4: P·x·(3L^2 - 4x^2) / (48 EI)
        .name = "SimplySupportedCentralPointLoad",
        .source = "Roark Table 8.1 case 1e",
        .beam = beam({L, 0}, false, false, {{P, L / 2}}),
        .forceUnit = P,
        .supportForces = {P / 2, P / 2},
        .moments = {{L / 2, P * L / 4}, {3 * L / 4, P * L / 8}},
        .deflections = {{L / 2, P * L * L * L / (48 * EI)}, {3 * L / 4, 11 * P * L * L * L / (768 * EI)}},
        .largestMoment = CurvePoint{L / 2, P * L / 4},
        .largestDeflection = CurvePoint{L / 2, P * L * L * L / (48 * EI)},
        .largestShear = CurvePoint{L, P / 2}};
}

TextbookCase eccentricPoint() {
    const double a = 4000, b = L - a;                 // load at x = a
    const double xm = std::sqrt((L * L - b * b) / 3); // place of the largest deflection (a > b)
    return TextbookCase{.name = "SimplySupportedEccentricPointLoad",
                        .source = "Roark Table 8.1 case 1e",
                        .beam = beam({L, 0}, false, false, {{P, b}}),
                        .forceUnit = P,
                        .supportForces = {P * b / L, P * a / L},
                        .moments = {{b, P * a * b / L}, {L - 1000, P * b / L * 1000}},
                        .deflections = {{b, P * a * a * b * b / (3 * EI * L)}},
                        .largestMoment = CurvePoint{b, P * a * b / L},
                        .largestDeflection = CurvePoint{L - xm, P * b * std::pow(L * L - b * b, 1.5) /
                                                                    (9 * std::sqrt(3.0) * L * EI)},
                        .largestShear = CurvePoint{b, -P * a / L}};
}

TextbookCase fullUniform() {
    return TextbookCase{.name = "SimplySupportedFullUniformLoad",
                        .source = "Roark Table 8.1 case 2e (wa = wl, a = 0)",
                        .beam = beam({L, 0}, false, false, {}, {{q, q, L, 0}}),
                        .forceUnit = q * L,
                        .supportForces = {q * L / 2, q * L / 2},
                        .moments = {{L / 2, q * L * L / 8}},
                        .deflections = {{L / 2, 5 * q * L * L * L * L / (384 * EI)}},
                        .largestMoment = CurvePoint{L / 2, q * L * L / 8},
                        .largestDeflection = CurvePoint{L / 2, 5 * q * L * L * L * L / (384 * EI)},
                        .largestShear = CurvePoint{L, q * L / 2}};
}

TextbookCase partialUniform() {
    // q from x = a1 to x = a2; deflection by discontinuity functions (Macaulay):
    // EI·w = -RA·x^3/6 + q<x-a1>^4/24 - q<x-a2>^4/24 + C·x, C from w(L) = 0.
    const double a1 = 1000, a2 = 4000, c = a2 - a1;
    const double ra = q * c * (L - a1 - c / 2) / L;
    auto p4 = [](double v) { return v > 0 ? v * v * v * v : 0.0; };
    const double C = (ra * L * L * L / 6 - q * p4(L - a1) / 24 + q * p4(L - a2) / 24) / L;
    auto w = [&](double x) {
        return (-ra * x * x * x / 6 + q * p4(x - a1) / 24 - q * p4(x - a2) / 24 + C * x) / EI;
    };
    const double xm = a1 + ra / q; // where the shear is 0
    return TextbookCase{.name = "SimplySupportedPartialUniformLoad",
                        .source = "Roark Table 8.1 case 2e (wa = wl)",
                        .beam = beam({L, 0}, false, false, {}, {{q, q, c, L - a2}}),
                        .forceUnit = q * c,
                        .supportForces = {ra, q * c - ra},
                        .moments = {{L - 500, ra * 500}, {L - 3000, ra * 3000 - q * 2000 * 2000 / 2}},
                        .deflections = {{L - 2000, w(2000)}, {L - 3000, w(3000)}, {L - 5000, w(5000)}},
                        .largestMoment = CurvePoint{L - xm, ra * xm - q * (xm - a1) * (xm - a1) / 2},
                        .largestDeflection = std::nullopt,
                        .largestShear = CurvePoint{L, ra}};
}

TextbookCase triangular() {
    // 0 at the left end rising to q at the right end: w = q·x·(7L^4 - 10L^2x^2 + 3x^4) / (360 L EI)
    auto w = [](double x) {
        return q * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * L * EI);
    };
    const double xm = L * std::sqrt(1 - std::sqrt(8.0 / 15));
    const double xM = L / std::sqrt(3.0);
    return TextbookCase{.name = "SimplySupportedTriangularLoad",
                        .source = "Roark Table 8.1 case 2e (wa = 0, a = 0)",
                        .beam = beam({L, 0}, false, false, {}, {{q, 0, L, 0}}),
                        .forceUnit = q * L / 2,
                        .supportForces = {q * L / 6, q * L / 3},
                        .moments = {{L - xM, q * L * L / (9 * std::sqrt(3.0))}},
                        .deflections = {{L / 2, w(L / 2)}, {L - 1000, w(1000)}},
                        .largestMoment = CurvePoint{L - xM, q * L * L / (9 * std::sqrt(3.0))},
                        .largestDeflection = CurvePoint{L - xm, w(xm)},
                        .largestShear = CurvePoint{0, -q * L / 3}};
}

TextbookCase cantileverPoint() {
    return TextbookCase{
        // deflection, x from the clamp: w = P·x^2·(3L - x) / (6 EI)
        .name = "CantileverLeftClampedPointLoadAtTip",
        .source = "Roark Table 8.1 case 1a (mirrored)",
        .beam = beam({}, true, false, {{P, 0}}),
        .forceUnit = P,
        .supportForces = {},
        .leftClampForce = P,
        .leftClampMoment = -P * L,
        .moments = {{L / 2, -P * L / 2}},
        .deflections = {{0, P * L * L * L / (3 * EI)}, {L / 2, 5 * P * L * L * L / (48 * EI)}},
        .largestMoment = CurvePoint{L, -P * L},
        .largestDeflection = CurvePoint{0, P * L * L * L / (3 * EI)},
        .largestShear = CurvePoint{L, P}};
}

TextbookCase cantileverTrapezoid() {
    // wc at the clamp (right end), wf at the free end
    const double wc = 3, wf = 7;
    const double clampMoment = -L * L * (wc / 6 + wf / 3);
    return TextbookCase{.name = "CantileverRightClampedTrapezoid",
                        .source = "Roark Table 8.1 case 2a (a = 0)",
                        .beam = beam({}, false, true, {}, {{wc, wf, L, 0}}),
                        .forceUnit = wf * L,
                        .supportForces = {},
                        .rightClampForce = L * (wc + wf) / 2,
                        .rightClampMoment = clampMoment,
                        .moments = {},
                        .deflections = {{L, L * L * L * L * (11 * wf + 4 * wc) / (120 * EI)}},
                        .largestMoment = CurvePoint{0, clampMoment},
                        .largestDeflection = CurvePoint{L, L * L * L * L * (11 * wf + 4 * wc) / (120 * EI)},
                        .largestShear = CurvePoint{0, -L * (wc + wf) / 2}};
}

TextbookCase overhang() {
    // Supports at x = 0 and x = a, load at the tip of the overhang c.
    const double a = 4000, c = L - a;
    return TextbookCase{.name = "OverhangingBeamNegativeReaction",
                        .source = "AISC Manual Table 3-23 case 24",
                        .beam = beam({L, c}, false, false, {{P, 0}}),
                        .forceUnit = P,
                        .supportForces = {-P * c / a, P * (a + c) / a},
                        .moments = {{c, -P * c}, {L - 2000, -P * c / a * 2000}},
                        .deflections = {{0, P * c * c * (a + c) / (3 * EI)},
                                        {L - a / std::sqrt(3.0), -P * c * a * a / (9 * std::sqrt(3.0) * EI)}},
                        .largestMoment = CurvePoint{c, -P * c},
                        .largestDeflection = CurvePoint{0, P * c * c * (a + c) / (3 * EI)},
                        .largestShear = CurvePoint{c, P}};
}

class StaticallyDeterminate : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(StaticallyDeterminate, MatchesTable) {
    ExpectMatchesTable(GetParam());
}

INSTANTIATE_TEST_SUITE_P(BeamTables, StaticallyDeterminate,
                         ::testing::Values(centralPoint(), eccentricPoint(), fullUniform(), partialUniform(),
                                           triangular(), cantileverPoint(), cantileverTrapezoid(),
                                           overhang()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kovalt::statics::testing
