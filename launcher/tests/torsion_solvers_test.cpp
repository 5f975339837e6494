// The dimension searches: known roots, a grid on which every answer is a true root or a failure
// exactly where the range holds none, and inputs with many digits.
#include "launcher/core/root_of_increasing.h"
#include "launcher/core/torsion_formulas.h"
#include "launcher/core/torsion_solvers.h"
#include "near_hand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kovalt::launcher::torsion;
using kovalt::launcher::torsion_tests::nearHand;

namespace {
constexpr double kStressAgreement = 1e-9; // relative, stress at the returned dimension

double relative(double a, double b) {
    return std::fabs(a - b) / std::fabs(b);
}

// The stress at x agrees with tau; where the stress is so steep that the neighbouring doubles of x
// already differ by more than that (walls thinner than a millionth of the bore), the stress crosses
// tau between x and a neighbour: no double gives a closer answer.
testing::AssertionResult givesStress(const std::function<double(double)>& stress, double x, double tau) {
    if (relative(stress(x), tau) < kStressAgreement) return testing::AssertionSuccess();
    const double below = stress(std::nextafter(x, 0.0)), above = stress(std::nextafter(x, 1e300));
    if (below >= tau && above <= tau) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "stress " << stress(x) << " at " << x << " instead of " << tau;
}
} // namespace

TEST(TorsionSolvers, KnownRoots) {
    int16_t failed = 9;
    double b = 0;
    SolveRectWidth(50, 5e6, 100, b, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(nearHand(b, 65.8740144));

    double h = 0;
    SolveRectHeight(50, 5e6, h, 30, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(nearHand(h, 352.099317));

    double D = 0;
    SolveHollowShaftOuterDiameter(60, D, 40, 2000, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(nearHand(D, 59.6886202));
}

// The old step search stopped early here (41.31667) or failed (root below its first point).
TEST(TorsionSolvers, HollowShaftRootsNearTheBore) {
    int16_t failed = 9;
    double D = 0;
    SolveHollowShaftOuterDiameter(60, D, 40, 100, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(nearHand(D, 41.3043423));
    SolveHollowShaftOuterDiameter(60, D, 40, 20, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(nearHand(D, 40.2643788));
}

TEST(TorsionSolvers, FailuresLeaveTheSoughtValue) {
    int16_t failed = 0;
    double b = 0;
    SolveRectWidth(50, 5e6, 30, b, failed); // even the square 30 × 30 is too weak
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(b, 0);
    double h = 0;
    SolveRectHeight(50, 5e6, h, 100, failed); // the square 100 × 100 is already strong enough
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(h, 0);
    double D = 5;
    SolveHollowShaftOuterDiameter(60, D, 1, 1e8, failed); // a 1000 mm shaft with a 1 mm bore is too weak
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(D, 0);
}

// On every point of the grid: a found dimension lies in its range and gives the stress; a failure
// happens exactly when the stress at the ends of the range shows that no dimension in it can.
TEST(TorsionSolvers, GridOfInputs) {
    const double taus[] = {0.5, 10, 60, 400};
    const double torques[] = {0.01, 1, 100, 5000, 2e5}; // N m
    const double sizes[] = {0.5, 5, 30, 120, 800};      // mm
    for (double tau : taus)
        for (double torque : torques)
            for (double size : sizes) {
                SCOPED_TRACE(testing::Message() << "tau " << tau << " Mt " << torque << " size " << size);
                int16_t failed = 9;
                double b = 0;
                SolveRectWidth(tau, torque * 1000, size, b, failed);
                EXPECT_EQ(failed == 1, RectShearStress(size, size, torque * 1000) > tau);
                if (!failed) {
                    EXPECT_TRUE(b > 0 && b <= size);
                    EXPECT_TRUE(givesStress([&](double x) { return RectShearStress(size, x, torque * 1000); },
                                            b, tau));
                }
                double h = 0;
                SolveRectHeight(tau, torque * 1000, h, size, failed);
                const bool heightRoot = RectShearStress(size, size, torque * 1000) >= tau &&
                                        RectShearStress(1000 * size, size, torque * 1000) <= tau;
                EXPECT_EQ(failed == 0, heightRoot);
                if (!failed) {
                    EXPECT_TRUE(h >= size && h <= 1000 * size);
                    EXPECT_TRUE(givesStress([&](double x) { return RectShearStress(x, size, torque * 1000); },
                                            h, tau));
                }
                double D = 0;
                SolveHollowShaftOuterDiameter(tau, D, size, torque, failed);
                EXPECT_EQ(failed == 1, HollowShearStress(1000 * size, size, torque) > tau);
                if (!failed) {
                    EXPECT_TRUE(D > size && D <= 1000 * size);
                    EXPECT_TRUE(
                        givesStress([&](double x) { return HollowShearStress(x, size, torque); }, D, tau));
                }
            }
}

TEST(TorsionSolvers, FourteenDigitInputsAreSolved) {
    int16_t failed = 9;
    double h = 0, D = 0, b = 0;
    SolveRectHeight(0.00000000001, 99999999999999.0 * 1000, h, 12345678901234.0, failed);
    SolveHollowShaftOuterDiameter(1, D, 99999999999999.0, 99999999999999.0, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(
        givesStress([](double x) { return HollowShearStress(x, 99999999999999.0, 99999999999999.0); }, D, 1));
    SolveRectWidth(12345.678901234, 1e3, 99999999999999.0, b, failed);
    EXPECT_EQ(failed, 0);
}

TEST(RootOfIncreasing, BracketsAndEnds) {
    const auto line = [](double x) { return x - 2.5; };
    EXPECT_EQ(RootOfIncreasing(line, 0, 10, false), 2.5);
    EXPECT_EQ(RootOfIncreasing(line, 2.5, 10, false), 2.5); // the root at a closed end
    EXPECT_EQ(RootOfIncreasing(line, 0, 2.5, true), 2.5);
    EXPECT_FALSE(RootOfIncreasing(line, 3, 10, false)); // positive already at lo
    EXPECT_FALSE(RootOfIncreasing(line, 0, 2, false));  // negative still at hi
    const auto cube = [](double x) { return x * x * x - 2; };
    const auto root = RootOfIncreasing(cube, 0, 2, true);
    ASSERT_TRUE(root);
    EXPECT_LE(std::fabs(*root - std::cbrt(2.0)), 4e-16);
    EXPECT_FALSE(RootOfIncreasing([](double) { return std::nan(""); }, 0, 1, true));
}
