// Beams the solver refuses, coincident bearings, a beam without stiffness, and the lists of extremes.
#include "outside/statics/beam_extremes.h"
#include "outside/statics/beam_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kovalt::statics {
namespace {

// Relative: each check multiplies it by a force, moment or length scale, except the one on the
// overhang's deflection, where it stands in mm.
constexpr double kTolerance = 1e-9;
constexpr double L = 5000, EI = 2.1e5 * 5790e4, P = 8000, q = 4;

struct RefusalCase {
    const char* name;
    BeamModel beam;
    Refusal expected;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// A refused beam carries no segments and no support forces; the text of the refusal is printed
// when the reason differs.
TEST_P(Refusals, GiveTheReasonAndNoResults) {
    const BeamSolution s = SolveBeam(GetParam().beam);
    EXPECT_EQ(s.refusal(), GetParam().expected) << RefusalText(s.refusal());
    EXPECT_TRUE(s.segments().empty());
    EXPECT_TRUE(s.supportForces().empty());
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Beams are given as {length, stiffness, two clamp flags, supports, point loads, line loads}; the
// outside cases are a support at L + 1, a point load at -1, and a line load whose position 4000
// plus its length 1001 gives 5001 > 5000.
INSTANTIATE_TEST_SUITE_P(
    Beams, Refusals,
    ::testing::Values(
        RefusalCase{"OneSupportNoClamp", {L, EI, false, false, {2000}, {{P, 1000}}, {}}, Refusal::Mechanism},
        RefusalCase{"NoBearingAtAll", {L, EI, false, false, {}, {{P, 1000}}, {}}, Refusal::Mechanism},
        RefusalCase{"TwoCoincidentSupports",
                    {L, EI, false, false, {2000, 2000}, {{P, 1000}}, {}},
                    Refusal::Mechanism},
        RefusalCase{"NotANumberForce", {L, EI, false, false, {0, L}, {{kNaN, 1000}}, {}}, Refusal::NotFinite},
        RefusalCase{
            "InfiniteLineLoad", {L, EI, false, false, {0, L}, {}, {{kInf, 1, 100, 0}}}, Refusal::NotFinite},
        RefusalCase{
            "InfiniteStiffness", {L, kInf, false, false, {0, L}, {{P, 1000}}, {}}, Refusal::NotFinite},
        RefusalCase{"ZeroLength", {0, EI, true, false, {}, {{P, 0}}, {}}, Refusal::BadLength},
        // L·L·L and L·L are 0 in doubles: the right clamp's conditions cannot be scaled by them.
        RefusalCase{"LengthWhoseCubeIsZero",
                    {1e-110, EI, true, true, {}, {{P, 5e-111}}, {}},
                    Refusal::IllConditioned},
        RefusalCase{"LengthWhoseSquareIsZero",
                    {1e-170, EI, false, true, {0}, {}, {{q, q, 1e-170, 0}}},
                    Refusal::IllConditioned},
        RefusalCase{"NegativeStiffness", {L, -EI, true, false, {}, {{P, 0}}, {}}, Refusal::NegativeStiffness},
        RefusalCase{
            "SupportBeyondTheLeftEnd", {L, EI, false, false, {0, L + 1}, {{P, 0}}, {}}, Refusal::OutsideBeam},
        RefusalCase{
            "PointLoadBeforeTheRightEnd", {L, EI, true, false, {}, {{P, -1}}, {}}, Refusal::OutsideBeam},
        RefusalCase{"LineLoadReachingBeyondTheBeam",
                    {L, EI, true, false, {}, {}, {{q, q, 1001, 4000}}},
                    Refusal::OutsideBeam}),
    [](const auto& info) { return std::string(info.param.name); });

// Supports at the left end (L) and twice at the right end (0) under a uniform load: the left one
// carries q·L/2, and the two coincident ones split the other half, q·L/4 each.
TEST(CoincidentBearings, SupportsOnOnePlaceShareTheirReaction) {
    const BeamModel twice{L, EI, false, false, {L, 0, 0}, {}, {{q, q, L, 0}}};
    const BeamSolution s = SolveBeam(twice);
    ASSERT_TRUE(s.solved());
    EXPECT_NEAR(s.supportForces()[0], q * L / 2, kTolerance * q * L);
    EXPECT_NEAR(s.supportForces()[1], q * L / 4, kTolerance * q * L);
    EXPECT_NEAR(s.supportForces()[2], q * L / 4, kTolerance * q * L);
}

// The support at position L stands on the clamped left end and gets exactly 0. The rest is the
// propped cantilever: 3qL/8 at the prop, 5qL/8 and -qL²/8 at the clamp.
TEST(CoincidentBearings, SupportOnAClampedEndCarriesNothing) {
    const BeamModel beam{L, EI, true, false, {L, 0}, {}, {{q, q, L, 0}}}; // propped cantilever
    const BeamSolution s = SolveBeam(beam);
    ASSERT_TRUE(s.solved());
    EXPECT_EQ(s.supportForces()[0], 0.0);
    EXPECT_NEAR(s.supportForces()[1], 3 * q * L / 8, kTolerance * q * L);
    EXPECT_NEAR(s.leftClampForce(), 5 * q * L / 8, kTolerance * q * L);
    EXPECT_NEAR(s.leftClampMoment(), -q * L * L / 8, kTolerance * q * L * L);
}

// Right end clamped, prop at the left end and a central load: the prop takes 5P/16, the moment
// under the load is 5PL/32, and the clamp moment -3PL/16 is the largest in magnitude.
TEST(WithoutStiffness, ForcesAndMomentsStayDeflectionsVanish) {
    const BeamModel beam{L, 0, false, true, {L}, {{P, L / 2}}, {}};
    const BeamSolution s = SolveBeam(beam);
    ASSERT_TRUE(s.solved());
    EXPECT_FALSE(s.hasDeflection());
    EXPECT_NEAR(s.supportForces()[0], 5 * P / 16, kTolerance * P);
    EXPECT_NEAR(s.moment(L / 2), 5 * P * L / 32, kTolerance * P * L);
    EXPECT_EQ(s.deflection(L / 3), 0.0);
    const BeamExtremes e = FindExtremes(s);
    EXPECT_TRUE(e.deflectionExtremes.empty());
    EXPECT_EQ(e.largestDeflection.value, 0.0);
    EXPECT_NEAR(e.largestMoment.value, -3 * P * L / 16, kTolerance * P * L);
}

// Between the two loads the moment is flat, yet it gives a single extreme placed at the middle,
// L/2.
TEST(Extremes, AConstantMomentCountsOnceAtItsMiddle) {
    // Four-point bending: loads at the thirds, constant moment P·L/3 between them.
    const BeamModel beam{L, EI, false, false, {0, L}, {{P, L / 3}, {P, 2 * L / 3}}, {}};
    const BeamExtremes e = FindExtremes(SolveBeam(beam));
    ASSERT_EQ(e.momentExtremes.size(), 1u);
    EXPECT_NEAR(e.momentExtremes[0].position, L / 2, kTolerance * L);
    EXPECT_NEAR(e.momentExtremes[0].value, P * L / 3, kTolerance * P * L);
    ASSERT_EQ(e.deflectionExtremes.size(), 1u);
    EXPECT_NEAR(e.deflectionExtremes[0].position, L / 2, kTolerance * L);
}

// Two equal spans under a uniform load: the field maxima lie 3l/8 from the end supports, with
// -q·l²/8 over the middle one. The first extreme sits at L - 3l/8, nearest the left end.
TEST(Extremes, TwoSpansGiveFieldSupportFieldFromTheLeftEnd) {
    const double l = L / 2;
    const BeamModel beam{L, EI, false, false, {0, l, L}, {}, {{q, q, L, 0}}};
    const BeamExtremes e = FindExtremes(SolveBeam(beam));
    ASSERT_EQ(e.momentExtremes.size(), 3u);
    EXPECT_NEAR(e.momentExtremes[0].position, L - 3 * l / 8, kTolerance * L);
    EXPECT_NEAR(e.momentExtremes[1].value, -q * l * l / 8, kTolerance * q * l * l);
    EXPECT_NEAR(e.momentExtremes[2].position, 3 * l / 8, kTolerance * L);
    EXPECT_EQ(e.deflectionExtremes.size(), 2u);
}

// Span a between the supports at L and c, and an overhang of length c loaded at its tip (position
// 0): the span bulges upward by P·c·a²/(9√3·EI), and the support moment is -P·c.
TEST(Extremes, OverhangListsTheUpwardBulgeAndTheTip) {
    const double a = 3000, c = L - a;
    const BeamModel beam{L, EI, false, false, {L, c}, {{P, 0}}, {}};
    const BeamExtremes e = FindExtremes(SolveBeam(beam));
    ASSERT_EQ(e.deflectionExtremes.size(), 2u);
    EXPECT_NEAR(e.deflectionExtremes[0].value, -P * c * a * a / (9 * std::sqrt(3.0) * EI), kTolerance);
    EXPECT_EQ(e.deflectionExtremes[1].position, 0.0);
    ASSERT_EQ(e.momentExtremes.size(), 1u);
    EXPECT_NEAR(e.momentExtremes[0].value, -P * c, kTolerance * P * L);
}

// The three largest |value| are 5, 4 and 3 at positions 8, 6 and 5; they come back in their input
// order, not sorted by size.
TEST(Extremes, StrongestPointsKeepTheirOrderAlongTheBeam) {
    const std::vector<CurvePoint> points{{9, 1}, {8, -5}, {7, 2}, {6, 4}, {5, -3}};
    const auto kept = StrongestPoints(points, 3);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].position, 8);
    EXPECT_EQ(kept[1].position, 6);
    EXPECT_EQ(kept[2].position, 5);
}

} // namespace
} // namespace kovalt::statics
