// Validation against beam tables: propped cantilevers, beams clamped at both ends and continuous
// beams of equal spans. Sources: Roark's Formulas for Stress and Strain (Young, Budynas), 7th ed.,
// Table 8.1; Schneider Bautabellen für Ingenieure, Durchlaufträger-Tafeln (Zweifeld- und
// Dreifeldträger unter Gleichlast), whose coefficients are the exact fractions used here.
// x in the comments runs from the left end; d = L - x.
#include "textbook_case.h"

#include <cmath>

namespace kovalt::statics::testing {
namespace {

// 2772e4 is 2772 cm^4 in mm^4 (1 cm^4 = 10^4 mm^4). The product, 5.8212e12 N·mm^2, is the
// stiffness of every case, passed in through beam().
constexpr double EI = 210000 * 2772e4; // E 210000 N/mm^2, I 2772 cm^4 [N·mm^2]
constexpr double P = 25000;            // [N]
constexpr double q = 12.5;             // [N/mm]

// Builds the aggregate in the order length, stiffness, clamps, supports, point loads, line loads.
// Supports and loads are positions d from the right end, and line loads default to none.
BeamModel beam(double length, std::vector<double> supports, bool leftClamped, bool rightClamped,
               std::vector<PointLoad> points, std::vector<LineLoad> lines = {}) {
    return {length, EI, leftClamped, rightClamped, std::move(supports), std::move(points), std::move(lines)};
}

TextbookCase proppedUniform() {
    // Clamp at the left end, support at the right end; x' from the support.
    const double L = 5000;
    // This is the root of the slope equation L^3 - 9 L x'^2 + 8 x'^3 = 0 other than x' = L, that
    // is of 8 x'^2 - L x' - L^2 = 0. With L = 5000 it lies about 2107.7 mm from the support.
    const double xw = L * (1 + std::sqrt(33.0)) / 16;
    // Deflection at x' from the support. The support sits at d = 0, so x' is the same d the checks
    // use.
    auto w = [&](double x) { return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
    // The line load {q, q, L, 0} runs at constant q from d = 0 over the whole length. The clamp
    // moment qL^2/8 outweighs the field moment 9qL^2/128, so the largest moment is at the clamp, d
    // = L.
    return TextbookCase{.name = "ProppedCantileverUniformLoad",
                        .source = "Roark Table 8.1 case 2c (wa = wl, a = 0)",
                        .beam = beam(L, {0}, true, false, {}, {{q, q, L, 0}}),
                        .forceUnit = q * L,
                        .supportForces = {3 * q * L / 8},
                        .leftClampForce = 5 * q * L / 8,
                        .leftClampMoment = -q * L * L / 8,
                        .moments = {{3 * L / 8, 9 * q * L * L / 128}},
                        .deflections = {{xw, w(xw)}, {L / 2, w(L / 2)}},
                        .largestMoment = CurvePoint{L, -q * L * L / 8},
                        .largestDeflection = CurvePoint{xw, w(xw)},
                        .largestShear = CurvePoint{L, 5 * q * L / 8}};
}

TextbookCase proppedPoint() {
    // Support at the left end, clamp at the right end, load in the middle.
    const double L = 4000;
    // The right-clamp fields apply because the clamp is at d = 0. Its moment 3PL/16 exceeds the
    // field moment 5PL/32. Shear dM/ds from the left is 5P/16 up to the load and 5P/16 - P =
    // -11P/16 after it, so the largest shear is at the load.
    return TextbookCase{// under the load: 7 P L^3 / (768 EI)
                        .name = "ProppedCantileverCentralPointLoad",
                        .source = "Roark Table 8.1 case 1c",
                        .beam = beam(L, {L}, false, true, {{P, L / 2}}),
                        .forceUnit = P,
                        .supportForces = {5 * P / 16},
                        .rightClampForce = 11 * P / 16,
                        .rightClampMoment = -3 * P * L / 16,
                        .moments = {{L / 2, 5 * P * L / 32}},
                        .deflections = {{L / 2, 7 * P * L * L * L / (768 * EI)}},
                        .largestMoment = CurvePoint{0, -3 * P * L / 16},
                        .largestDeflection = std::nullopt,
                        .largestShear = CurvePoint{L / 2, -11 * P / 16}};
}

TextbookCase fixedUniform() {
    const double L = 7000;
    // Both ends carry equal moments and equal forces. The expected positions d = L require the
    // extreme at the left end to be reported on such a tie.
    return TextbookCase{.name = "ClampedBothEndsUniformLoad",
                        .source = "Roark Table 8.1 case 2d (wa = wl, a = 0)",
                        .beam = beam(L, {}, true, true, {}, {{q, q, L, 0}}),
                        .forceUnit = q * L,
                        .supportForces = {},
                        .leftClampForce = q * L / 2,
                        .leftClampMoment = -q * L * L / 12,
                        .rightClampForce = q * L / 2,
                        .rightClampMoment = -q * L * L / 12,
                        .moments = {{L / 2, q * L * L / 24}},
                        .deflections = {{L / 2, q * L * L * L * L / (384 * EI)}},
                        .largestMoment = CurvePoint{L, -q * L * L / 12},
                        .largestDeflection = CurvePoint{L / 2, q * L * L * L * L / (384 * EI)},
                        .largestShear = CurvePoint{L, q * L / 2}};
}

TextbookCase fixedEccentricPoint() {
    // With a = 2000 and b = 4000 the load sits at d = b, 4000 mm from the right end.
    const double L = 6000, a = 2000, b = L - a; // load at x = a
    const double L3 = L * L * L;
    // With P = 25000 the left clamp force is 25000·16e6·10000/2.16e11 ≈ 18518.5 N and the right
    // one ≈ 6481.5 N, which sum to P. The left clamp is nearer the load, so it takes the larger
    // moment, P a b^2/L^2 ≈ 22.2e6 N·mm against 11.1e6. It therefore holds both the largest moment
    // and the largest shear.
    return TextbookCase{.name = "ClampedBothEndsEccentricPointLoad",
                        .source = "Roark Table 8.1 case 1d",
                        .beam = beam(L, {}, true, true, {{P, b}}),
                        .forceUnit = P,
                        .supportForces = {},
                        .leftClampForce = P * b * b * (3 * a + b) / L3,
                        .leftClampMoment = -P * a * b * b / (L * L),
                        .rightClampForce = P * a * a * (a + 3 * b) / L3,
                        .rightClampMoment = -P * a * a * b / (L * L),
                        .moments = {{b, 2 * P * a * a * b * b / L3}},
                        .deflections = {{b, P * a * a * a * b * b * b / (3 * EI * L3)}},
                        .largestMoment = CurvePoint{L, -P * a * b * b / (L * L)},
                        .largestDeflection = std::nullopt,
                        .largestShear = CurvePoint{L, P * b * b * (3 * a + b) / L3}};
}

TextbookCase twoSpans() {
    // Spans l; each behaves as a propped cantilever (zero slope over the middle support).
    const double l = 4500, L = 2 * l;
    // Same slope root as in proppedUniform, taken with l: about 1897 mm for l = 4500. The
    // deflection points L - xw and xw mirror it onto both spans.
    const double xw = l * (1 + std::sqrt(33.0)) / 16; // from the outer support
    const double wmax = q * xw * (l * l * l - 3 * l * xw * xw + 2 * xw * xw * xw) / (48 * EI);
    // The supports are listed out of position order (middle, right end, left end), and
    // supportForces follows that same order, so forces must come back in input order. The forces
    // sum to 2ql = qL. The largest shear is dM/ds just left of the middle support: 3ql/8 - q·l =
    // -5ql/8.
    return TextbookCase{.name = "TwoEqualSpansUniformLoad",
                        .source = "Schneider Bautabellen, Durchlauftraeger-Tafeln, Zweifeldtraeger",
                        .beam = beam(L, {l, 0, L}, false, false, {}, {{q, q, L, 0}}),
                        .forceUnit = q * L,
                        .supportForces = {10 * q * l / 8, 3 * q * l / 8, 3 * q * l / 8},
                        .moments = {{l, -q * l * l / 8},
                                    {L - 3 * l / 8, 9 * q * l * l / 128},
                                    {3 * l / 8, 9 * q * l * l / 128}},
                        .deflections = {{L - xw, wmax}, {xw, wmax}},
                        .largestMoment = CurvePoint{l, -q * l * l / 8},
                        .largestDeflection = CurvePoint{L - xw, wmax},
                        .largestShear = CurvePoint{l, -5 * q * l / 8}};
}

TextbookCase threeSpans() {
    // Interior supports at d = l and d = 2l split the beam into three spans of l = 3000 mm.
    const double l = 3000, L = 3 * l;
    const double l4 = l * l * l * l;
    // outer span: simply supported span under q with the support moment -q l^2 / 10 at x = l
    auto wOuter = [&](double x) {
        // First term: a simply supported span under q. Second term: the deflection caused by the
        // end moment M = ql^2/10 at the far end, M x (l^2 - x^2)/(6 l EI). It is subtracted
        // because that moment reduces the sag.
        return q * x * (l * l * l - 2 * l * x * x + x * x * x) / (24 * EI) -
               q * l * l / 10 * x * (l * l - x * x) / (6 * l * EI);
    };
    // Outer field moment: 0.4ql·x - qx^2/2 at x = 0.4l gives 0.08ql^2. Middle field moment: ql^2/8
    // - ql^2/10 = 0.025ql^2. Two end moments ql^2/10 lift midspan by ql^4/80, leaving 5/384 - 1/80
    // = 1/1920 of ql^4/EI. Largest shear: 0.4ql - ql = -0.6ql just left of the support at d = 2l.
    return TextbookCase{
        .name = "ThreeEqualSpansUniformLoad",
        .source = "Schneider Bautabellen, Durchlauftraeger-Tafeln, Dreifeldtraeger",
        .beam = beam(L, {2 * l, 0, L, l}, false, false, {}, {{q, q, L, 0}}),
        .forceUnit = q * L,
        .supportForces = {1.1 * q * l, 0.4 * q * l, 0.4 * q * l, 1.1 * q * l},
        .moments = {{2 * l, -q * l * l / 10},
                    {l, -q * l * l / 10},
                    {L - 0.4 * l, 0.08 * q * l * l},
                    {L / 2, 0.025 * q * l * l}},
        .deflections = {{L - 0.4 * l, wOuter(0.4 * l)}, {L / 2, (5.0 / 384 - 1.0 / 80) * q * l4 / EI}},
        .largestMoment = CurvePoint{2 * l, -q * l * l / 10},
        .largestDeflection = std::nullopt,
        .largestShear = CurvePoint{2 * l, -0.6 * q * l}};
}

// Parameterised over TextbookCase. PrintTo in the header prints each parameter as its name and
// source in failure output.
class StaticallyIndeterminate : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(StaticallyIndeterminate, MatchesTable) {
    ExpectMatchesTable(GetParam());
}

// The name generator uses TextbookCase::name as the test suffix. gtest requires these names to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BeamTables, StaticallyIndeterminate,
                         ::testing::Values(proppedUniform(), proppedPoint(), fixedUniform(),
                                           fixedEccentricPoint(), twoSpans(), threeSpans()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kovalt::statics::testing
