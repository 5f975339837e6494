// Comparing a solved beam with the values of a beam table.
#include "textbook_case.h"

#include <algorithm>
#include <cmath>

namespace kovalt::statics::testing {
namespace {

// The tolerance is relative to the larger of |expected| and scale, so values near 0 still get a
// usable band. Example: a support force of 23437.5 N with scale qL = 62500 N gets 6.25e-5 N.
void expectClose(double actual, double expected, double scale, const std::string& what) {
    const double tol = kFormulaTolerance * std::max(std::fabs(expected), scale);
    EXPECT_NEAR(actual, expected, tol) << what;
}

// Positions are judged against the beam length, values against the scale of their quantity.
void expectPoint(const CurvePoint& actual, const CurvePoint& expected, double length, double scale,
                 const std::string& what) {
    expectClose(actual.position, expected.position, length, what + " position");
    expectClose(actual.value, expected.value, scale, what + " value");
}

} // namespace

void ExpectMatchesTable(const TextbookCase& c) {
    const BeamSolution s = SolveBeam(c.beam);
    ASSERT_TRUE(s.solved()) << RefusalText(s.refusal());
    // Each quantity has its own scale: forces F, moments F·L, deflections F·L^3/EI. For
    // proppedUniform, W = 62500·1.25e11/5.8212e12 ≈ 1342 mm.
    const double L = c.beam.length, F = c.forceUnit, M = F * L;
    const double W = F * L * L * L / c.beam.stiffness;
    // ASSERT ends the test before the loop could index past the shorter list.
    ASSERT_EQ(s.supportForces().size(), c.supportForces.size());
    for (size_t i = 0; i < c.supportForces.size(); ++i)
        expectClose(s.supportForces()[i], c.supportForces[i], F, "support " + std::to_string(i));
    // Clamp values default to 0 in TextbookCase, so an end that is not clamped must report 0
    // within 1e-9·F.
    expectClose(s.leftClampForce(), c.leftClampForce, F, "left clamp force");
    expectClose(s.leftClampMoment(), c.leftClampMoment, M, "left clamp moment");
    expectClose(s.rightClampForce(), c.rightClampForce, F, "right clamp force");
    expectClose(s.rightClampMoment(), c.rightClampMoment, M, "right clamp moment");
    for (const At& at : c.moments)
        expectClose(s.moment(at.d), at.value, M, "moment at d = " + std::to_string(at.d));
    for (const At& at : c.deflections)
        expectClose(s.deflection(at.d), at.value, W, "deflection at d = " + std::to_string(at.d));
    const BeamExtremes e = FindExtremes(s);
    // Extremes are compared only where the case gives them.
    if (c.largestMoment) expectPoint(e.largestMoment, *c.largestMoment, L, M, "largest moment");
    if (c.largestDeflection)
        expectPoint(e.largestDeflection, *c.largestDeflection, L, W, "largest deflection");
    if (c.largestShear) expectPoint(e.largestShear, *c.largestShear, L, F, "largest shear");
}

} // namespace kovalt::statics::testing
