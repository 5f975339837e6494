// Supports very close together: the bearing system is nearly singular, so rounding moves the
// reactions. A beam is either refused or shows its forces and moments exact to the last shown
// digit (0.0001 kN, 0.0001 Nm). Reference: the three-moment equation (Clapeyron) of the same
// continuous beam, worked in long double.
#include "outside/statics/beam_solution.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace kovalt::statics {
namespace {

constexpr double kLength = 6000, kLoad = 2, kStiffness = 2.1e5 * 1e6;
/// Half the last shown digit of a force in kN and of a moment in Nm.
constexpr double kHalfShownForce = 0.05;  // [N]
constexpr double kHalfShownMoment = 0.05; // [N·mm]

/// Three spans under one uniform load q, supports at s = 0, a, a + gap, L (s from the left end).
struct ThreeMoments {
    std::array<long double, 4> reactions{}; ///< from the left end [N]
    std::array<long double, 2> moments{};   ///< over the two inner supports [N·mm]
};

ThreeMoments threeMomentReference(long double a, long double gap) {
    const long double q = kLoad, l1 = a, l2 = gap, l3 = kLength - a - gap;
    // M0 = M3 = 0; Mi-1·li + 2·Mi·(li + li+1) + Mi+1·li+1 = -q·(li³ + li+1³)/4
    const long double a11 = 2 * (l1 + l2), a12 = l2, b1 = -q * (l1 * l1 * l1 + l2 * l2 * l2) / 4;
    const long double a21 = l2, a22 = 2 * (l2 + l3), b2 = -q * (l2 * l2 * l2 + l3 * l3 * l3) / 4;
    const long double det = a11 * a22 - a12 * a21;
    ThreeMoments r;
    r.moments = {(b1 * a22 - a12 * b2) / det, (a11 * b2 - a21 * b1) / det};
    const std::array<long double, 4> m{0, r.moments[0], r.moments[1], 0};
    const std::array<long double, 3> span{l1, l2, l3};
    for (size_t i = 0; i < 3; ++i) {
        r.reactions[i] += q * span[i] / 2 + (m[i + 1] - m[i]) / span[i];
        r.reactions[i + 1] += q * span[i] / 2 + (m[i] - m[i + 1]) / span[i];
    }
    return r;
}

struct GapCase {
    const char* name;
    double gap;         ///< [mm] between the two inner supports
    bool mustBeRefused; ///< so close that rounding changes the shown digits
};

class NearlyCoincidentSupports : public ::testing::TestWithParam<GapCase> {};

TEST_P(NearlyCoincidentSupports, AreRefusedOrExactToTheShownDigits) {
    const double a = 3000, gap = GetParam().gap;
    // Supports in d from the right end: 6000, 3000, 3000 - gap, 0.
    const BeamModel beam{kLength,
                         kStiffness,
                         false,
                         false,
                         {kLength, kLength - a, kLength - a - gap, 0},
                         {},
                         {{kLoad, kLoad, kLength, 0}}};
    const BeamSolution s = SolveBeam(beam);
    if (GetParam().mustBeRefused) {
        EXPECT_EQ(s.refusal(), Refusal::IllConditioned);
        return;
    }
    ASSERT_TRUE(s.solved()) << RefusalText(s.refusal());
    const ThreeMoments ref = threeMomentReference(a, gap);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(s.supportForces()[i], static_cast<double>(ref.reactions[i]), kHalfShownForce)
            << "support " << i;
    EXPECT_NEAR(s.moment(kLength - a), static_cast<double>(ref.moments[0]), kHalfShownMoment);
    EXPECT_NEAR(s.moment(kLength - a - gap), static_cast<double>(ref.moments[1]), kHalfShownMoment);
}

INSTANTIATE_TEST_SUITE_P(Gaps, NearlyCoincidentSupports,
                         ::testing::Values(GapCase{"TwoMillimetres", 2, false},
                                           GapCase{"TwoTenthsOfAMillimetre", 0.2, false},
                                           GapCase{"TwoThousandthsShowedAWrongReaction", 0.002, true},
                                           GapCase{"TwoTenThousandthsFailedItsOwnCheck", 0.0002, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kovalt::statics
