// Validation against beam tables: propped cantilevers, beams clamped at both ends and continuous
// beams of equal spans. Sources: Roark's Formulas for Stress and Strain (Young, Budynas), 7th ed.,
// Table 8.1; Schneider Bautabellen für Ingenieure, Durchlaufträger-Tafeln (Zweifeld- und
// Dreifeldträger unter Gleichlast), whose coefficients are the exact fractions used here.
// x in the comments runs from the left end; d = L - x.
#include "textbook_case.h"

#include <cmath>

namespace kovalt::statics::testing {
namespace {

constexpr double EI = 210000 * 2772e4; // E 210000 N/mm^2, I 2772 cm^4 [N·mm^2]
constexpr double P = 25000;            // [N]
constexpr double q = 12.5;             // [N/mm]

BeamModel beam(double length, std::vector<double> supports, bool leftClamped, bool rightClamped,
               std::vector<PointLoad> points, std::vector<LineLoad> lines = {}) {
    return {length, EI, leftClamped, rightClamped, std::move(supports), std::move(points), std::move(lines)};
}

TextbookCase proppedUniform() {
    // Clamp at the left end, support at the right end; x' from the support.
    const double L = 5000;
    const double xw = L * (1 + std::sqrt(33.0)) / 16;
    auto w = [&](double x) { return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
    return {"ProppedCantileverUniformLoad", "Roark Table 8.1 case 2c (wa = wl, a = 0)",
            beam(L, {0}, true, false, {}, {{q, q, L, 0}}), q * L,
            {3 * q * L / 8}, 5 * q * L / 8, -q * L * L / 8, 0, 0,
            {{3 * L / 8, 9 * q * L * L / 128}},
            {{xw, w(xw)}, {L / 2, w(L / 2)}},
            CurvePoint{L, -q * L * L / 8}, CurvePoint{xw, w(xw)}, CurvePoint{L, 5 * q * L / 8}};
}

TextbookCase proppedPoint() {
    // Support at the left end, clamp at the right end, load in the middle.
    const double L = 4000;
    return {"ProppedCantileverCentralPointLoad", "Roark Table 8.1 case 1c",
            beam(L, {L}, false, true, {{P, L / 2}}), P,
            {5 * P / 16}, 0, 0, 11 * P / 16, -3 * P * L / 16,
            {{L / 2, 5 * P * L / 32}},
            // under the load: 7 P L^3 / (768 EI)
            {{L / 2, 7 * P * L * L * L / (768 * EI)}},
            CurvePoint{0, -3 * P * L / 16}, std::nullopt, CurvePoint{L / 2, -11 * P / 16}};
}

TextbookCase fixedUniform() {
    const double L = 7000;
    return {"ClampedBothEndsUniformLoad", "Roark Table 8.1 case 2d (wa = wl, a = 0)",
            beam(L, {}, true, true, {}, {{q, q, L, 0}}), q * L,
            {}, q * L / 2, -q * L * L / 12, q * L / 2, -q * L * L / 12,
            {{L / 2, q * L * L / 24}},
            {{L / 2, q * L * L * L * L / (384 * EI)}},
            CurvePoint{L, -q * L * L / 12}, CurvePoint{L / 2, q * L * L * L * L / (384 * EI)},
            CurvePoint{L, q * L / 2}};
}

TextbookCase fixedEccentricPoint() {
    const double L = 6000, a = 2000, b = L - a; // load at x = a
    const double L3 = L * L * L;
    return {"ClampedBothEndsEccentricPointLoad", "Roark Table 8.1 case 1d",
            beam(L, {}, true, true, {{P, b}}), P,
            {}, P * b * b * (3 * a + b) / L3, -P * a * b * b / (L * L), P * a * a * (a + 3 * b) / L3,
            -P * a * a * b / (L * L),
            {{b, 2 * P * a * a * b * b / L3}},
            {{b, P * a * a * a * b * b * b / (3 * EI * L3)}},
            CurvePoint{L, -P * a * b * b / (L * L)}, std::nullopt, CurvePoint{L, P * b * b * (3 * a + b) / L3}};
}

TextbookCase twoSpans() {
    // Spans l; each behaves as a propped cantilever (zero slope over the middle support).
    const double l = 4500, L = 2 * l;
    const double xw = l * (1 + std::sqrt(33.0)) / 16; // from the outer support
    const double wmax = q * xw * (l * l * l - 3 * l * xw * xw + 2 * xw * xw * xw) / (48 * EI);
    return {"TwoEqualSpansUniformLoad", "Schneider Bautabellen, Durchlauftraeger-Tafeln, Zweifeldtraeger",
            beam(L, {l, 0, L}, false, false, {}, {{q, q, L, 0}}), q * L,
            {10 * q * l / 8, 3 * q * l / 8, 3 * q * l / 8}, 0, 0, 0, 0,
            {{l, -q * l * l / 8}, {L - 3 * l / 8, 9 * q * l * l / 128}, {3 * l / 8, 9 * q * l * l / 128}},
            {{L - xw, wmax}, {xw, wmax}},
            CurvePoint{l, -q * l * l / 8}, CurvePoint{L - xw, wmax}, CurvePoint{l, -5 * q * l / 8}};
}

TextbookCase threeSpans() {
    const double l = 3000, L = 3 * l;
    const double l4 = l * l * l * l;
    // outer span: simply supported span under q with the support moment -q l^2 / 10 at x = l
    auto wOuter = [&](double x) {
        return q * x * (l * l * l - 2 * l * x * x + x * x * x) / (24 * EI) - q * l * l / 10 * x * (l * l - x * x) / (6 * l * EI);
    };
    return {"ThreeEqualSpansUniformLoad", "Schneider Bautabellen, Durchlauftraeger-Tafeln, Dreifeldtraeger",
            beam(L, {2 * l, 0, L, l}, false, false, {}, {{q, q, L, 0}}), q * L,
            {1.1 * q * l, 0.4 * q * l, 0.4 * q * l, 1.1 * q * l}, 0, 0, 0, 0,
            {{2 * l, -q * l * l / 10}, {l, -q * l * l / 10}, {L - 0.4 * l, 0.08 * q * l * l},
             {L / 2, 0.025 * q * l * l}},
            {{L - 0.4 * l, wOuter(0.4 * l)}, {L / 2, (5.0 / 384 - 1.0 / 80) * q * l4 / EI}},
            CurvePoint{2 * l, -q * l * l / 10}, std::nullopt, CurvePoint{2 * l, -0.6 * q * l}};
}

class StaticallyIndeterminate : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(StaticallyIndeterminate, MatchesTable) { ExpectMatchesTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(BeamTables, StaticallyIndeterminate,
                         ::testing::Values(proppedUniform(), proppedPoint(), fixedUniform(), fixedEccentricPoint(),
                                           twoSpans(), threeSpans()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kovalt::statics::testing
