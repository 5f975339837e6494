// The torsion formulas before rounding, against values worked by hand from the formulas, and the
// shape factors of a rectangle.
#include "launcher/core/torsion_formulas.h"
#include "near_hand.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kovalt::launcher::torsion;
using kovalt::launcher::torsion_tests::nearHand;

TEST(TorsionFormulas, PowerAndTorque) {
    EXPECT_TRUE(nearHand(TorqueOfPower(10, 1000), 95.4929658));
    EXPECT_NEAR(SpeedOfPower(10, 95.4929658), 1000, 1e-6);
    EXPECT_NEAR(PowerOfTorque(95.4929658, 1000), 10, 1e-9);
}

// The case drawing states the relation in the rows' units; it must be the one the program computes.
TEST(TorsionFormulas, TheDrawnPowerFormulaIsTheComputedOne) {
    const std::string formula = kPowerTorqueFormula;
    EXPECT_NE(formula.find("60000"), std::string::npos);
    EXPECT_NE(std::string(kPowerTorqueUnits).find("P [kW]"), std::string::npos);
    EXPECT_NE(std::string(kPowerTorqueUnits).find("n [1/min]"), std::string::npos);
    for (double p : {1.0, 10.0, 37.5})
        for (double n : {50.0, 1000.0})
            EXPECT_TRUE(nearHand(TorqueOfPower(p, n), kPowerTorqueFactor * p / (2 * M_PI * n)));
}

TEST(TorsionFormulas, AngleOfTwistAndItsInverses) {
    const double I4 = 10 * 10000.0; // 10 cm^4
    const double phi = AngleOfTwist(1000, I4, 80000, 100);
    EXPECT_TRUE(nearHand(phi, 0.716197244));
    // Each inverse gives back the value the angle was computed from.
    EXPECT_NEAR(ShearModulusOfTwist(phi, 1000, I4, 100), 80000, 1e-7);
    EXPECT_NEAR(LengthOfTwist(phi, I4, 80000, 100), 1000, 1e-9);
    EXPECT_NEAR(InertiaOfTwist(phi, 1000, 80000, 100), I4, 1e-6);
    EXPECT_NEAR(TorqueOfTwist(phi, 1000, I4, 80000), 100, 1e-10);
}

TEST(TorsionFormulas, RectangleShapeFactors) {
    double eta1 = -1, eta2 = -1;
    RectTorsionFactors(100, 50, eta1, eta2);
    EXPECT_NEAR(eta1, 0.228875, 1e-12);
    EXPECT_NEAR(eta2, 0.927777778, 1e-9);
    RectTorsionFactors(40, 40, eta1, eta2);
    EXPECT_NEAR(eta1, 0.140666667, 1e-9);
    EXPECT_NEAR(eta2, 0.675, 1e-12);
    for (auto [h, b] : {std::pair{0.0, 5.0}, {5.0, 0.0}, {-5.0, 5.0}}) {
        eta1 = 7;
        eta2 = 8;
        RectTorsionFactors(h, b, eta1, eta2);
        EXPECT_EQ(eta1, 7);
        EXPECT_EQ(eta2, 8);
    }
}

TEST(TorsionFormulas, RectangleSection) {
    EXPECT_NEAR(RectTorsionInertia(100, 50) * 0.0001, 286.09375, 1e-9);
    EXPECT_TRUE(nearHand(RectSectionModulus(100, 50) * 0.001, 61.6729042));
    // Stress and torque are inverse to each other; Mt / Wt is the stress.
    const double tau = RectShearStress(100, 50, 1e6);
    EXPECT_NEAR(tau, 1e6 / RectSectionModulus(100, 50), 1e-12);
    EXPECT_NEAR(RectTorque(100, 50, tau), 1000, 1e-9);
    EXPECT_EQ(RectSectionModulus(-5, 50), 0);
    EXPECT_EQ(RectTorsionInertia(-5, 50), 0);
}

TEST(TorsionFormulas, SolidShaft) {
    const double d = SolidDiameter(50, 100);
    EXPECT_TRUE(nearHand(d, 21.6770428));
    EXPECT_NEAR(SolidShearStress(d, 100), 50, 1e-9);
    EXPECT_NEAR(SolidTorque(d, 50), 100, 1e-9);
    EXPECT_NEAR(SolidShearStress(d, 100), 100 * 1000 / SolidSectionModulus(d), 1e-9);
    EXPECT_NEAR(SolidTorsionInertia(d), SolidSectionModulus(d) * d / 2, 1e-6);
}

TEST(TorsionFormulas, HollowShaft) {
    EXPECT_TRUE(nearHand(HollowShearStress(50, 40, 2000), 138.020547));
    EXPECT_TRUE(nearHand(HollowSectionModulus(50, 40) * 0.001, 14.4905961));
    EXPECT_TRUE(nearHand(HollowTorsionInertia(50, 40) * 0.0001, 36.2264903));
    EXPECT_NEAR(HollowTorque(50, 40, 138.020547), 2000, 1e-5);
    const double rest = HollowBoreTerm(60, 60, 2000);
    ASSERT_GT(rest, 0);
    EXPECT_TRUE(nearHand(std::pow(rest, 0.25), 40.8112492));
    // The solid shaft of 50 mm already has more than 60 N/mm^2 under 2000 Nm: no bore fits.
    EXPECT_LT(HollowBoreTerm(50, 60, 2000), 0);
}
